#pragma once

#include "FormLayout.h"
#include "OwnerDrawn.h"

// A panel: the button face, inside a one-pixel bevel (scaled with the dpi)
// when its frame is raised or sunken.
class Win32Panel final : public OwnerDrawn {
public:
    explicit Win32Panel(PanelFrame frame) : frame_(frame) {}
    void draw(const DRAWITEMSTRUCT& item, UINT dpi) const override;

private:
    PanelFrame frame_;
};
