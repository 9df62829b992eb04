#pragma once

#include "Components.h"

#include <windows.h>

// The top-level window's role towards the handlers: its caption.
class Win32Window final : public TWindow {
public:
    explicit Win32Window(HWND window) : window_(window) {}
    void setCaption(const std::string& caption) override;

private:
    HWND window_;
};
