#include "PathFitter.h"

#include "platform/Native.h"

#include <commctrl.h>

using platform::native::raiseLastSystemError;

PathFitter::PathFitter(HWND list, int row, int column)
    : measure_(nullptr), font_(measure_.handle(), reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)))
{
    RECT cell{};
    cell.top = column;
    cell.left = LVIR_LABEL;
    if (!SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell)))
        return;
    TEXTMETRICW metrics{};
    if (!GetTextMetricsW(measure_.handle(), &metrics))
        raiseLastSystemError("GetTextMetricsW");
    // The view keeps its text a few pixels clear of the cell's edges; an
    // average character's width on each side leaves it that room.
    room_ = {0, 0, cell.right - cell.left - 2 * metrics.tmAveCharWidth, cell.bottom - cell.top};
    measured_ = true;
}

std::wstring PathFitter::fit(std::wstring path) const
{
    if (!measured_ || path.empty())
        return path;
    // Drawn where nothing shows, for the system to write back what it drew:
    // the path with its middle cut. The ellipsis can lengthen the text by up
    // to four characters.
    constexpr std::size_t ellipsisRoom = 4;
    const int length = static_cast<int>(path.size());
    path.append(ellipsisRoom, L'\0');
    RECT room = room_;
    if (DrawTextW(measure_.handle(), path.data(), length, &room,
                  DT_SINGLELINE | DT_NOPREFIX | DT_PATH_ELLIPSIS | DT_MODIFYSTRING) == 0)
        raiseLastSystemError("DrawTextW");
    path.resize(path.find(L'\0'));
    return path;
}
