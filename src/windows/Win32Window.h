#pragma once

#include "Components.h"

#include <windows.h>

// The top-level window's role towards the handlers: its caption, and the
// pointer while the program works.
class Win32Window final : public TWindow {
public:
    explicit Win32Window(HWND window) : window_(window) {}
    void setCaption(const std::string& caption) override;
    // The first showing takes the way the start asked for the window (the
    // system's SW_SHOWDEFAULT).
    void show() override;
    void showBusy(bool busy) override;
    // The window answers WM_SETCURSOR with this while it is busy.
    bool setBusyCursor() const;

private:
    HWND window_;
    int busy_ = 0;
};
