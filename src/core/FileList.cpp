#include "FileList.h"

#include "platform/Native.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Rows are ints to the views and sizes to the vectors that hold them.
std::size_t slot(int row)
{
    return static_cast<std::size_t>(row);
}

}  // namespace

void FileList::setObserver(Observer* observer)
{
    observer_ = observer;
}

int FileList::count() const
{
    return static_cast<int>(entries_.size());
}

const std::string& FileList::text(int row) const
{
    return entries_[slot(row)].text;
}

FileList::Stamp FileList::nextStamp() const
{
    return nextStamp_;
}

std::string FileList::entryAddedBefore(int position, Stamp before) const
{
    if (position < 0 || position >= count())
        throw std::out_of_range("the list was emptied during the run");
    const Entry& entry = entries_[slot(position)];
    if (entry.stamp >= before)
        throw std::out_of_range("the list was emptied and filled again during the run");
    return entry.text;
}

std::vector<int> FileList::mergedOrder(int firstAdded) const
{
    using platform::native::compareListText;
    using platform::native::ListRowText;
    // Sorting texts and rows rather than the entries moves a pointer and a
    // row per swap and reads each text in place. Ties go by row, that is in
    // the chooser's order, as one-by-one insertion would leave them.
    std::vector<ListRowText> added;
    added.reserve(entries_.size() - slot(firstAdded));
    for (int row = firstAdded; row < count(); ++row)
        added.push_back({entries_[slot(row)].text.c_str(), row});
    platform::native::sortListRows(added);

    std::vector<int> order;
    order.reserve(entries_.size());
    int old = 0;
    for (const ListRowText& key : added) {
        // Equal texts keep the older entry first.
        while (old < firstAdded && compareListText(key.text, entries_[slot(old)].text.c_str()) >= 0)
            order.push_back(old++);
        order.push_back(key.row);
    }
    while (old < firstAdded)
        order.push_back(old++);
    return order;
}

void FileList::reorder(std::vector<int> order)
{
    std::vector<int> placeOf;
    if (observer_ != nullptr) {
        observer_->rowsAboutToMove();
        placeOf.resize(order.size());
        for (int place = 0; place < count(); ++place)
            placeOf[slot(order[slot(place)])] = place;
    }
    // In place, one cycle of the permutation after another, so the list is
    // never held twice; a row is marked done by pointing at itself.
    for (int start = 0; start < count(); ++start) {
        if (order[slot(start)] == start)
            continue;
        Entry held = std::move(entries_[slot(start)]);
        int place = start;
        for (int from = order[slot(place)]; from != start; from = order[slot(place)]) {
            entries_[slot(place)] = std::move(entries_[slot(from)]);
            order[slot(place)] = place;
            place = from;
        }
        entries_[slot(place)] = std::move(held);
        order[slot(place)] = place;
    }
    if (observer_ != nullptr)
        observer_->rowsMoved(placeOf);
}

void FileList::add(std::vector<std::string> paths)
{
    if (paths.empty())
        return;
    // The pass goes in at the end in the chooser's order; one move then puts
    // every row in its place: one sort of the pass and one merge, instead of
    // a shift of the list per path.
    const int oldCount = count();
    if (observer_ != nullptr)
        observer_->rowsAboutToBeInserted(oldCount, oldCount + static_cast<int>(paths.size()) - 1);
    entries_.reserve(entries_.size() + paths.size());
    for (std::string& path : paths)
        entries_.push_back({std::move(path), nextStamp_++});
    std::vector<std::string>().swap(paths);
    if (observer_ != nullptr)
        observer_->rowsInserted();
    reorder(mergedOrder(oldCount));
}

void FileList::remove(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [&](int row) { return row < 0 || row >= count(); });
    if (rows.empty())
        return;

    // Gather the doomed rows at the end, keeping the order of the rest, then
    // cut them off in one removal.
    const int keptCount = count() - static_cast<int>(rows.size());
    std::vector<int> order;
    order.reserve(entries_.size());
    std::size_t next = 0;
    for (int row = 0; row < count(); ++row) {
        if (next < rows.size() && rows[next] == row)
            ++next;
        else
            order.push_back(row);
    }
    order.insert(order.end(), rows.cbegin(), rows.cend());
    reorder(std::move(order));

    if (observer_ != nullptr)
        observer_->rowsAboutToBeRemoved(keptCount, count() - 1);
    entries_.resize(slot(keptCount));
    if (observer_ != nullptr)
        observer_->rowsRemoved();
}

void FileList::clear()
{
    if (entries_.empty())
        return;
    if (observer_ != nullptr)
        observer_->aboutToClear();
    std::vector<Entry>().swap(entries_);
    if (observer_ != nullptr)
        observer_->cleared();
}
