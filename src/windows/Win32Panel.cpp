#include "Win32Panel.h"

#include "DpiScaling.h"
#include "platform/Native.h"

void Win32Panel::draw(const DRAWITEMSTRUCT& item, UINT dpi) const
{
    RECT area = item.rcItem;
    FillRect(item.hDC, &area, GetSysColorBrush(COLOR_BTNFACE));
    if (frame_ == PanelFrame::None)
        return;
    const UINT edge = frame_ == PanelFrame::Raised ? BDR_RAISEDINNER : BDR_SUNKENOUTER;
    // Each pass draws one pixel all round, inside the last.
    for (int pass = 0; pass < scaled(1, dpi); ++pass) {
        if (!DrawEdge(item.hDC, &area, edge, BF_RECT | BF_ADJUST))
            platform::native::raiseLastSystemError("DrawEdge");
    }
}
