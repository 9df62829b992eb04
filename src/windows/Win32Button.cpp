/*
 * Wraps a system push button, passing its visibility and caption straight to the window, which
 * holds that state.
 */
#include "Win32Button.h"

#include "ChildWindow.h"
#include "WindowText.h"

#include <commctrl.h>

HWND Win32Button::create(const Component& row, HWND parent, int id)
{
    return createChild(row, parent, id, WC_BUTTONW, BS_PUSHBUTTON, sentenceReading());
}

void Win32Button::setVisible(bool visible)
{
    // Read before the button is hidden; focus held elsewhere is left alone.
    const bool hadFocus = GetFocus() == button_;
    ShowWindow(button_, visible ? SW_SHOWNA : SW_HIDE);
    if (!visible && hadFocus)
        SetFocus(focusHeir_);
}

std::string Win32Button::Caption() const
{
    return windowText(button_);
}

void Win32Button::setCaption(const std::string& caption)
{
    setWindowText(button_, caption);
}
