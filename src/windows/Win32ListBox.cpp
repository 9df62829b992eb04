#include "Win32ListBox.h"

#include "ChildWindow.h"
#include "Clipboard.h"
#include "ListViewRows.h"
#include "TextDirection.h"
#include "Utf16.h"
#include "Look.h"
#include "platform/Native.h"

using platform::native::raiseLastSystemError;

namespace {

constexpr UINT copyCommand = 1;

// A line as it shows: in a right-to-left language embedded as one
// right-to-left sentence (RLE ... PDF), since the view reads its items left
// to right even in a mirrored window, and the path would come first, at the
// left. What is copied stays bare.
std::wstring shownLine(const std::string& line)
{
    std::wstring shown = widen(line);
    if (rightToLeft())
        shown = L'\u202B' + shown + L'\u202C';
    return shown;
}

}  // namespace

HWND Win32ListBox::create(const Component& row, HWND parent, int id)
{
    const HWND list = createChild(row, parent, id, WC_LISTVIEWW,
                                  LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | LVS_OWNERDATA,
                                  WS_EX_CLIENTEDGE);
    // Label tips show a line cut short by the column in full under the mouse.
    const DWORD extended = LVS_EX_FULLROWSELECT | bufferedDrawing() | LVS_EX_LABELTIP;
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
    LVCOLUMNW column{};
    column.mask = LVCF_SUBITEM;
    if (SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column)) < 0)
        raiseLastSystemError("LVM_INSERTCOLUMNW");
    return list;
}

void Win32ListBox::setVisible(bool visible)
{
    ShowWindow(list_, visible ? SW_SHOWNA : SW_HIDE);
}

void Win32ListBox::showEntries(const NotErasedList& list)
{
    entries_ = &list;
    count_ = list.count();
    // Emptied first: the view forgets its selection and scroll place, and
    // starts the new lines from the top.
    SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
    SendMessageW(list_, LVM_SETITEMCOUNT, static_cast<WPARAM>(count_), 0);
    fitColumn();
}

LRESULT Win32ListBox::answer(NMHDR& header) const
{
    switch (header.code) {
    case LVN_GETDISPINFOW: {
        LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(&header)->item;
        if ((item.mask & LVIF_TEXT) != 0 && item.cchTextMax > 0)
            giveItemText(item, item.iItem >= 0 && item.iItem < count_ ? shownLine(entries_->line(item.iItem))
                                                                        : std::wstring());
        return 0;
    }
    case LVN_KEYDOWN:
        if (reinterpret_cast<const NMLVKEYDOWN*>(&header)->wVKey == 'C' && GetKeyState(VK_CONTROL) < 0)
            copy();
        return 0;
    default:
        return 0;
    }
}

void Win32ListBox::offerMenu(POINT where) const
{
    // From the keyboard: at the list's top-left corner.
    if (where.x == -1 && where.y == -1) {
        where = {0, 0};
        if (!ClientToScreen(list_, &where))
            raiseLastSystemError("ClientToScreen");
    }
    const HMENU menu = CreatePopupMenu();
    if (menu == nullptr)
        raiseLastSystemError("CreatePopupMenu");
    const bool added = AppendMenuW(menu, MF_STRING, copyCommand, widen(platform::translate(copyCaption)).c_str()) != 0;
    const UINT chosen = added ? static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, where.x,
                                                                 where.y, 0, list_, nullptr))
                              : 0;
    DestroyMenu(menu);
    if (!added)
        raiseLastSystemError("AppendMenuW");
    if (chosen == copyCommand)
        copy();
}

void Win32ListBox::fitColumn()
{
    // The only column fills what is left of the view beside it.
    SendMessageW(list_, LVM_SETCOLUMNWIDTH, 0, LVSCW_AUTOSIZE_USEHEADER);
}

void Win32ListBox::copy() const
{
    if (entries_ != nullptr)
        putTextOnClipboard(list_, entries_->copiedText(selectedRowsOf(list_)));
}
