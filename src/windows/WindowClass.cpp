#include "WindowClass.h"

#include "platform/Native.h"

ATOM registerWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon, HICON smallIcon)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    // A system cursor's id, which the narrow header spells as a narrow name.
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<const wchar_t*>(IDC_ARROW));
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = name;
    const ATOM atom = RegisterClassExW(&windowClass);
    if (atom == 0)
        platform::native::raiseLastSystemError("RegisterClassExW");
    return atom;
}
