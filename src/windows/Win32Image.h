#pragma once

#include "Components.h"

#include <windows.h>

// A picture's control as the form sees it: shown or not. Its drawing is
// Win32Picture's.
class Win32Image final : public TImage {
public:
    explicit Win32Image(HWND picture) : picture_(picture) {}
    void setVisible(bool visible) override { ShowWindow(picture_, visible ? SW_SHOWNA : SW_HIDE); }

private:
    HWND picture_;
};
