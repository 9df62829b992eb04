#pragma once

#include "AccessiblePicture.h"
#include "OwnerDrawn.h"

#include <windows.h>

// A bitmap from the program's resources, drawn from the control's top-left
// corner at its size in 96-dpi pixels, scaled to the window's dpi, and cut
// off by the control's edges; the button face fills what it leaves. Screen
// readers hear its name and description.
class Win32Picture final : public OwnerDrawn {
public:
    Win32Picture(HWND picture, const Component& row);
    Win32Picture(const Win32Picture&) = delete;
    Win32Picture& operator=(const Win32Picture&) = delete;
    ~Win32Picture() override;

    void draw(const DRAWITEMSTRUCT& item, UINT dpi) const override;

private:
    AccessiblePicture accessible_;
    HBITMAP bitmap_;
    SIZE size_{};
};
