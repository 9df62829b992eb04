#pragma once

#include "FormLayout.h"

#include <windows.h>

// A static control that its window draws: a picture or a panel.
class OwnerDrawn {
public:
    static HWND create(const Component& row, HWND parent, int id);

    virtual ~OwnerDrawn() = default;
    // Paints the whole of the control's rectangle, at the window's dpi.
    virtual void draw(const DRAWITEMSTRUCT& item, UINT dpi) const = 0;
};
