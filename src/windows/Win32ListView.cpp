#include "Win32ListView.h"

#include "ChildWindow.h"
#include "DpiScaling.h"
#include "ListViewRows.h"
#include "Look.h"
#include "Utf16.h"
#include "platform/Native.h"

#include <commctrl.h>

#include <string>

HWND Win32ListView::create(const Component& row, HWND parent, int id)
{
    const HWND list = createChild(row, parent, id, WC_LISTVIEWW, LVS_REPORT | LVS_SHOWSELALWAYS | LVS_OWNERDATA,
                                  WS_EX_CLIENTEDGE);
    // Label tips show a path cut short by its column in full under the mouse.
    const DWORD extended = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | bufferedDrawing() | LVS_EX_LABELTIP;
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
    for (std::size_t column = 0; column < listColumnTitles.size(); ++column) {
        std::wstring text = widen(platform::translate(listColumnTitles[column]));
        LVCOLUMNW title{};
        title.mask = LVCF_TEXT | LVCF_SUBITEM;
        title.pszText = text.data();
        title.iSubItem = static_cast<int>(column);
        if (SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&title)) < 0)
            platform::native::raiseLastSystemError("LVM_INSERTCOLUMNW");
    }
    return list;
}

std::vector<int> Win32ListView::selectedRows() const
{
    return selectedRowsOf(list_);
}

void Win32ListView::setCurrentRow(int row)
{
    markCurrent(row);
    SendMessageW(list_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

int Win32ListView::currentRow() const
{
    return static_cast<int>(SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

void Win32ListView::markCurrent(int row)
{
    setState(row, LVIS_FOCUSED, LVIS_FOCUSED);
}

void Win32ListView::unmarkCurrent()
{
    setState(currentRow(), 0, LVIS_FOCUSED);
}

void Win32ListView::select(int row, bool selected)
{
    setState(row, selected ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

void Win32ListView::deselectAll()
{
    // Row -1 stands for every row; the focus mark goes as well.
    setState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
}

int Win32ListView::selectionMark() const
{
    return static_cast<int>(SendMessageW(list_, LVM_GETSELECTIONMARK, 0, 0));
}

void Win32ListView::setSelectionMark(int row)
{
    SendMessageW(list_, LVM_SETSELECTIONMARK, 0, row);
}

void Win32ListView::setRowCount(int count, bool keepScroll)
{
    pauseDrawing();
    SendMessageW(list_, LVM_SETITEMCOUNT, static_cast<WPARAM>(count), keepScroll ? LVSICF_NOSCROLL : 0);
    fitColumnsAndDraw();
}

void Win32ListView::removeAllRows()
{
    pauseDrawing();
    SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
    fitColumnsAndDraw();
}

void Win32ListView::pauseDrawing()
{
    // Step by step, the vertical scroll bar would come or go with the rows,
    // a horizontal one with it while the columns still had their old widths,
    // and both would be drawn again with each column's new width: the rows
    // and the columns change out of sight, and the bars settle once.
    SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
}

void Win32ListView::fitColumnsAndDraw()
{
    fitColumns();
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    redraw();
}

int Win32ListView::widthBesideScrollBar() const
{
    RECT client{};
    if (!GetClientRect(list_, &client))
        platform::native::raiseLastSystemError("GetClientRect");
    // The view may not have shown or hidden its scroll bar for its rows yet:
    // the width is the one it will leave.
    const bool shown = (GetWindowLongPtrW(list_, GWL_STYLE) & WS_VSCROLL) != 0;
    const bool needed = SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0) > SendMessageW(list_, LVM_GETCOUNTPERPAGE, 0, 0);
    const int bar = scrollBarWidth(dpiOf(list_));
    return client.right + (shown ? bar : 0) - (needed ? bar : 0);
}

void Win32ListView::fitColumns()
{
    const int width = widthBesideScrollBar();
    const int columns = static_cast<int>(listColumnTitles.size());
    for (int column = 0; column < columns; ++column) {
        // The pixels that do not divide evenly go to the first columns.
        const int share = width / columns + (column < width % columns ? 1 : 0);
        // Each new width has the view work out its scroll bars again.
        if (SendMessageW(list_, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0) != share)
            SendMessageW(list_, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), share);
    }
}

void Win32ListView::redraw()
{
    InvalidateRect(list_, nullptr, TRUE);
}

void Win32ListView::setState(int row, UINT state, UINT mask)
{
    LVITEMW item{};
    item.state = state;
    item.stateMask = mask;
    SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}
