#pragma once

#include "AccessiblePicture.h"
#include "OwnerDrawn.h"

#include <windows.h>

// Draws `bitmap`, `size` pixels at 96 dpi, from the top-left corner of
// `control` scaled to `dpi`, cut off by the control's edges; the button face
// fills what it leaves.
void drawPicture(HDC target, HBITMAP bitmap, SIZE size, UINT dpi, const RECT& control);

// One of the program's pictures (see CarriedPicture.h), decoded once as the
// control is made and drawn as drawPicture draws. Screen readers hear its
// name and description.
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
