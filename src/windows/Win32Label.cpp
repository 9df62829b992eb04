#include "Win32Label.h"

#include "ChildWindow.h"
#include "DeviceContext.h"
#include "Utf16.h"
#include "WindowText.h"
#include "platform/Native.h"

#include <commctrl.h>

using platform::native::raiseLastSystemError;

HWND Win32Label::create(const Component& row, HWND parent, int id)
{
    // One line, never wrapped; the text is the program's own report, not a
    // caption with an access key.
    return createChild(row, parent, id, WC_STATICW, SS_LEFTNOWORDWRAP | SS_NOPREFIX, sentenceReading());
}

void Win32Label::setCaption(const std::string& caption)
{
    // Sized first: the old size never shows a part of the new text.
    sizeTo(widen(caption));
    setWindowText(label_, caption);
}

void Win32Label::setVisible(bool visible)
{
    ShowWindow(label_, visible ? SW_SHOWNA : SW_HIDE);
}

void Win32Label::fitToText()
{
    sizeTo(widen(windowText(label_)));
}

void Win32Label::sizeTo(const std::wstring& text)
{
    SIZE size{};
    {
        const WindowDc dc(label_);
        const Selection font(dc.handle(), reinterpret_cast<HGDIOBJ>(SendMessageW(label_, WM_GETFONT, 0, 0)));
        if (!GetTextExtentPoint32W(dc.handle(), text.c_str(), static_cast<int>(text.size()), &size))
            raiseLastSystemError("GetTextExtentPoint32W");
    }
    if (!SetWindowPos(label_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE))
        raiseLastSystemError("SetWindowPos");
}
