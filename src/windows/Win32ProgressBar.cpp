#include "Win32ProgressBar.h"

#include "ChildWindow.h"

#include <commctrl.h>

HWND Win32ProgressBar::create(const Component& row, HWND parent, int id)
{
    return createChild(row, parent, id, PROGRESS_CLASSW, 0);
}

int Win32ProgressBar::Position() const
{
    return static_cast<int>(SendMessageW(bar_, PBM_GETPOS, 0, 0));
}

void Win32ProgressBar::setPosition(int position)
{
    SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

void Win32ProgressBar::setMax(int maximum)
{
    SendMessageW(bar_, PBM_SETRANGE32, 0, maximum);
}
