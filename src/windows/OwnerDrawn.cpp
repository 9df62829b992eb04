/*
 * Creates static controls that leave their painting to the parent window, through WM_DRAWITEM.
 */
#include "OwnerDrawn.h"

#include "ChildWindow.h"

#include <commctrl.h>

HWND OwnerDrawn::create(const Component& row, HWND parent, int id)
{
    return createChild(row, parent, id, WC_STATICW, SS_OWNERDRAW);
}
