/*
 * Answers for list views: a drawing style, the selection, an item's text.
 */
#include "ListViewRows.h"

#include "TextDirection.h"

#include <algorithm>

DWORD bufferedDrawing()
{
    return rightToLeft() ? 0 : LVS_EX_DOUBLEBUFFER;
}

std::vector<int> selectedRowsOf(HWND list)
{
    std::vector<int> rows;
    // The search goes through every row, selected or not.
    if (SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0) == 0)
        return rows;
    // Starting from -1 lets row 0 be found.
    for (int row = -1; (row = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row),
                                                             LVNI_SELECTED))) != -1;)
        rows.push_back(row);
    return rows;
}

void giveItemText(LVITEMW& item, const std::wstring& text)
{
    // One place is kept for the null, so cchTextMax must be at least 1: with 4, "abcdef" becomes
    // "abc".
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(item.cchTextMax) - 1);
    std::copy_n(text.cbegin(), length, item.pszText);
    item.pszText[length] = L'\0';
}
