#include "Win32Window.h"

#include "WindowText.h"

void Win32Window::setCaption(const std::string& caption)
{
    setWindowText(window_, caption);
}

void Win32Window::show()
{
    if (IsWindowVisible(window_))
        return;
    // Not painted here but at the loop's next turn, one control at a time,
    // answering other programs' messages in between: painted whole at once,
    // the window kept them waiting through one long stretch under wine,
    // longer the busier the machine.
    ShowWindow(window_, SW_SHOWDEFAULT);
}

namespace {

HCURSOR busyCursor()
{
    return LoadCursorW(nullptr, reinterpret_cast<const wchar_t*>(IDC_APPSTARTING));
}

bool pointerIsOver(HWND window)
{
    POINT at{};
    if (!GetCursorPos(&at))
        return false;
    const HWND under = WindowFromPoint(at);
    return under == window || IsChild(window, under);
}

}  // namespace

void Win32Window::showBusy(bool busy)
{
    busy_ += busy ? 1 : -1;
    // At once, rather than at the pointer's next move; once done, the
    // control under the pointer sets its own again.
    if (pointerIsOver(window_))
        SetCursor(busy_ > 0 ? busyCursor() : LoadCursorW(nullptr, reinterpret_cast<const wchar_t*>(IDC_ARROW)));
}

bool Win32Window::setBusyCursor() const
{
    if (busy_ == 0)
        return false;
    SetCursor(busyCursor());
    return true;
}
