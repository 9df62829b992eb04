/*
 * Opens a hidden popup over an existing window's rectangle and ties an object to it through the
 * user data. A failed rectangle, class or window call is raised from the constructor, so a
 * finished object owns a window until its destructor destroys it.
 */
#include "BareWindow.h"

#include "platform/Native.h"

#include <string>

BareWindow::BareWindow(HWND like, WNDPROC procedure, void* self)
{
    RECT place{};
    if (!GetWindowRect(like, &place))
        platform::native::raiseLastSystemError("GetWindowRect");
    width_ = place.right - place.left;
    height_ = place.bottom - place.top;
    // One class per procedure: the name tells them apart.
    const std::wstring name = L"TolmerithBare" + std::to_wstring(reinterpret_cast<UINT_PTR>(procedure));
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = name.c_str();
    WNDCLASSW known{};
    // A class outlives the windows made from it, and registering its name twice fails, so a second
    // object with the same procedure finds the first one's class here.
    if (!GetClassInfoW(windowClass.hInstance, name.c_str(), &known) && RegisterClassW(&windowClass) == 0)
        platform::native::raiseLastSystemError("RegisterClassW");
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW, name.c_str(), L"", WS_POPUP, place.left, place.top, width_, height_,
                              nullptr, nullptr, windowClass.hInstance, nullptr);
    if (window_ == nullptr)
        platform::native::raiseLastSystemError("CreateWindowExW");
    // Messages sent during CreateWindowExW come before this, so a procedure must expect null from
    // of().
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
}

BareWindow::~BareWindow()
{
    DestroyWindow(window_);
}

void BareWindow::show() const
{
    ShowWindow(window_, SW_SHOWNA);
    platform::native::processMessages();
}

void BareWindow::hide() const
{
    ShowWindow(window_, SW_HIDE);
    platform::native::processMessages();
}
