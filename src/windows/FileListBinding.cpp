#include "FileListBinding.h"

#include "ListViewRows.h"
#include "Look.h"
#include "Utf16.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace {

std::size_t slot(int row)
{
    return static_cast<std::size_t>(row);
}

// The columns, in the order of their titles.
enum Column { nameColumn, sizeColumn, typeColumn, dateColumn };
static_assert(listColumnTitles.size() == dateColumn + 1);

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
    case NM_CUSTOMDRAW:
        if (reinterpret_cast<const NMCUSTOMDRAW*>(&header)->dwDrawStage == CDDS_PREPAINT) {
            // A drawing begins: whatever was read for an earlier one may be
            // stale, and so is the cell's measure once the column or the
            // font changed.
            read_.reset();
            localTimes_.forget();
            if (fitter_ && !fitter_->current())
                fitter_.reset();
            drawing_ = true;
            return CDRF_NOTIFYPOSTPAINT;
        }
        drawing_ = false;
        return CDRF_DODEFAULT;
    default:
        return 0;
    }
}

void FileListBinding::giveText(NMLVDISPINFOW& request) const
{
    LVITEMW& item = request.item;
    if ((item.mask & LVIF_TEXT) == 0 || item.cchTextMax <= 0)
        return;
    const std::wstring text =
        item.iItem >= 0 && item.iItem < entries_.count() ? cellText(item.iItem, item.iSubItem) : std::wstring();
    giveItemText(item, text);
}

std::wstring FileListBinding::cellText(int row, int column) const
{
    switch (column) {
    case nameColumn: {
        // The view would cut a long path at its end, or at its first 259
        // characters, leaving only folders in sight; drawn, it is cut in the
        // middle so that the file's name shows. Whoever reads the list, a
        // screen reader or the label tip, gets the path whole.
        std::wstring path = widen(entries_.text(row));
        if (!drawing_ || fitting_)
            return path;
        if (!fitter_) {
            // Measuring the cell asks the view for the row's text again: that
            // answer is the path whole, or it would measure anew inside.
            fitting_ = true;
            const Unfit unfit{fitting_};
            fitter_.emplace(view_.handle(), row, column);
        }
        return fitter_->fit(path);
    }
    case sizeColumn:
        return details(row, column).size;
    case typeColumn:
        return details(row, column).type;
    case dateColumn:
        return details(row, column).date;
    default:
        return {};
    }
}

const FileDetails& FileListBinding::details(int row, int column) const
{
    const unsigned cell = 1u << column;
    // A cell asked for again is for a later drawing, or for someone reading
    // the list: the file is read afresh.
    if (!read_ || read_->row != row || (read_->cellsGiven & cell) != 0) {
        // Outside a drawing, the time zone is read for the row alone.
        if (!drawing_)
            localTimes_.forget();
        read_ = ReadRow{row, detailsOf(std::string(entries_.text(row)), localTimes_), 0};
    }
    read_->cellsGiven |= cell;
    return read_->details;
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
    read_.reset();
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
    read_.reset();
    // Clearing every row's marks at once goes through every row: only the
    // focus mark, when that is all there is.
    if (!selectedBeforeMove_.empty())
        view_.deselectAll();
    else if (currentBeforeMove_ >= 0)
        view_.unmarkCurrent();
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
    read_.reset();
    view_.setRowCount(entries_.count(), false);
    view_.redraw();
}

void FileListBinding::aboutToClear()
{
    // Every row and every mark goes: nothing to keep.
}

void FileListBinding::cleared()
{
    read_.reset();
    view_.removeAllRows();
}
