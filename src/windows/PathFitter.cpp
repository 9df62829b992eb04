#include "PathFitter.h"

#include "platform/Native.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>

using platform::native::raiseLastSystemError;

namespace {

int columnWidth(HWND list, int column)
{
    return static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
}

HFONT fontOf(HWND list)
{
    return reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0));
}

}  // namespace

PathFitter::PathFitter(HWND list, int row, int column)
    : list_(list), column_(column), columnWidth_(columnWidth(list, column)), font_(fontOf(list)), measure_(nullptr)
{
    RECT cell{};
    cell.top = column;
    cell.left = LVIR_LABEL;
    if (!SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell)))
        return;
    const Selection font(measure_.handle(), font_);
    TEXTMETRICW metrics{};
    if (!GetTextMetricsW(measure_.handle(), &metrics))
        raiseLastSystemError("GetTextMetricsW");
    SIZE ellipsis{};
    if (!GetTextExtentPoint32W(measure_.handle(), ellipsis_, static_cast<int>(std::size(ellipsis_)) - 1, &ellipsis))
        raiseLastSystemError("GetTextExtentPoint32W");
    // The view keeps its text a few pixels clear of the cell's edges; an
    // average character's width on each side leaves it that room.
    room_ = cell.right - cell.left - 2 * metrics.tmAveCharWidth;
    ellipsisWidth_ = ellipsis.cx;
    measured_ = true;
}

bool PathFitter::current() const
{
    return measured_ && columnWidth(list_, column_) == columnWidth_ && fontOf(list_) == font_;
}

std::wstring PathFitter::fit(const std::wstring& path) const
{
    if (!measured_ || path.empty())
        return path;
    // One measuring of the path gives the width up to each of its
    // characters: what fits is worked out from those, with no drawing. The
    // font is chosen for each path, so that the view may drop it whenever
    // it takes another.
    const int length = static_cast<int>(path.size());
    widths_.resize(path.size());
    SIZE whole{};
    {
        const Selection font(measure_.handle(), font_);
        if (!GetTextExtentExPointW(measure_.handle(), path.c_str(), length, 0, nullptr, widths_.data(), &whole))
            raiseLastSystemError("GetTextExtentExPointW");
    }
    if (whole.cx <= room_)
        return path;
    // The file's name stays whole, with the backslash before it; the folders
    // give way from their end, behind an ellipsis.
    const std::size_t nameAt = path.find_last_of(L'\\');
    const std::size_t tail = nameAt == std::wstring::npos ? 0 : nameAt;
    const int tailWidth = whole.cx - (tail == 0 ? 0 : widths_[tail - 1]);
    const int startRoom = room_ - ellipsisWidth_ - tailWidth;
    const auto kept = static_cast<std::size_t>(
        std::upper_bound(widths_.cbegin(), widths_.cbegin() + static_cast<std::ptrdiff_t>(tail), startRoom) -
        widths_.cbegin());
    return path.substr(0, kept) + ellipsis_ + path.substr(tail);
}
