#pragma once

#include "OwnerDrawn.h"

#include <windows.h>

// A bitmap from the program's resources, drawn from the control's top-left
// corner at its size in 96-dpi pixels, scaled to the window's dpi, and cut
// off by the control's edges; the button face fills what it leaves.
class Win32Picture final : public OwnerDrawn {
public:
    explicit Win32Picture(int resource);
    Win32Picture(const Win32Picture&) = delete;
    Win32Picture& operator=(const Win32Picture&) = delete;
    ~Win32Picture() override;

    void draw(const DRAWITEMSTRUCT& item, UINT dpi) const override;

private:
    HBITMAP bitmap_;
    SIZE size_{};
};
