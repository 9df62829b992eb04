#include "FileListBinding.h"

#include "Utf16.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace {

std::size_t slot(int row)
{
    return static_cast<std::size_t>(row);
}

}  // namespace

FileListBinding::FileListBinding(Win32ListView& view, FileList& entries) : view_(view), entries_(entries)
{
    entries_.setObserver(this);
    view_.setRowCount(entries_.count(), false);
}

FileListBinding::~FileListBinding()
{
    entries_.setObserver(nullptr);
}

LRESULT FileListBinding::answer(NMHDR& header) const
{
    // The notifications come with their own structures around the header.
    switch (header.code) {
    case LVN_GETDISPINFOW:
        giveText(*reinterpret_cast<NMLVDISPINFOW*>(&header));
        return 0;
    case LVN_ODFINDITEMW:
        return find(*reinterpret_cast<const NMLVFINDITEMW*>(&header));
    default:
        return 0;
    }
}

void FileListBinding::giveText(NMLVDISPINFOW& request) const
{
    LVITEMW& item = request.item;
    if ((item.mask & LVIF_TEXT) == 0 || item.cchTextMax <= 0)
        return;
    std::wstring text;
    if (item.iSubItem == 0 && item.iItem >= 0 && item.iItem < entries_.count())
        text = widen(entries_.text(item.iItem));
    // Copied into the view's own buffer, cut to its length: nothing of ours
    // needs to outlive the call.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(item.cchTextMax) - 1);
    std::copy_n(text.cbegin(), length, item.pszText);
    item.pszText[length] = L'\0';
}

int FileListBinding::find(const NMLVFINDITEMW& request) const
{
    // Typing in the list goes to the next row whose path starts with what was
    // typed, ignoring case; a search for a whole text wants all of it.
    const LVFINDINFOW& wanted = request.lvfi;
    if ((wanted.flags & (LVFI_STRING | LVFI_PARTIAL)) == 0 || wanted.psz == nullptr)
        return -1;
    const std::wstring sought(wanted.psz);
    const bool partial = (wanted.flags & LVFI_PARTIAL) != 0;
    const int count = entries_.count();
    const int start = request.iStart >= 0 && request.iStart < count ? request.iStart : 0;
    const int tries = (wanted.flags & LVFI_WRAP) != 0 ? count : count - start;
    for (int step = 0; step < tries; ++step) {
        const int row = (start + step) % count;
        const std::wstring text = widen(entries_.text(row));
        const bool comparable = partial ? text.size() >= sought.size() : text.size() == sought.size();
        if (comparable && CompareStringOrdinal(text.c_str(), static_cast<int>(sought.size()), sought.c_str(),
                                               static_cast<int>(sought.size()), TRUE) == CSTR_EQUAL)
            return row;
    }
    return -1;
}

void FileListBinding::rowsAboutToBeInserted(int, int)
{
    // Rows go in at the end, after every mark: nothing to keep.
}

void FileListBinding::rowsInserted()
{
    view_.setRowCount(entries_.count(), true);
}

void FileListBinding::rowsAboutToMove()
{
    selectedBeforeMove_ = view_.selectedRows();
    currentBeforeMove_ = view_.currentRow();
    anchorBeforeMove_ = view_.selectionMark();
}

void FileListBinding::rowsMoved(const std::vector<int>& placeOf)
{
    view_.deselectAll();
    for (const int row : selectedBeforeMove_)
        view_.select(placeOf[slot(row)], true);
    if (currentBeforeMove_ >= 0)
        view_.markCurrent(placeOf[slot(currentBeforeMove_)]);
    if (anchorBeforeMove_ >= 0)
        view_.setSelectionMark(placeOf[slot(anchorBeforeMove_)]);
    selectedBeforeMove_.clear();
    view_.redraw();
}

void FileListBinding::rowsAboutToBeRemoved(int first, int)
{
    // The rows go from the end; their marks go with them.
    for (const int row : view_.selectedRows())
        if (row >= first)
            view_.select(row, false);
    if (view_.currentRow() >= first)
        view_.unmarkCurrent();
    if (view_.selectionMark() >= first)
        view_.setSelectionMark(-1);
}

void FileListBinding::rowsRemoved()
{
    view_.setRowCount(entries_.count(), false);
    view_.redraw();
}

void FileListBinding::aboutToClear()
{
    // Every row and every mark goes: nothing to keep.
}

void FileListBinding::cleared()
{
    view_.removeAllRows();
}
