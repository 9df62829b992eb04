#include "FileList.h"

#include "platform/Native.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// Rows are ints to the views and sizes to the vectors that hold them.
std::size_t slot(int row)
{
    return static_cast<std::size_t>(row);
}

constexpr std::size_t comparisonsBetweenQuestions = 16;
constexpr std::size_t entriesBetweenQuestions = 256;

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

FileList::Merge FileList::mergedOrder(const std::vector<Entry>& incoming, std::vector<int>& order,
                                      const std::function<bool()>& goOn) const
{
    const int oldCount = count();
    const std::uint64_t changesBefore = changes_;
    order.clear();
    order.reserve(entries_.size() + incoming.size());
    std::size_t comparisons = 0;
    // Asked after a comparison, before the next one reads a row again.
    const auto interrupted = [&]() -> std::optional<Merge> {
        if (++comparisons % comparisonsBetweenQuestions != 0)
            return std::nullopt;
        if (!goOn())
            return Merge::Stopped;
        if (changes_ != changesBefore)
            return Merge::ListChanged;
        return std::nullopt;
    };
    int old = 0;
    for (std::size_t added = 0; added < incoming.size(); ++added) {
        // Equal texts keep the older entry first.
        const char* const text = incoming[added].text.c_str();
        const auto goesBefore = [&](int row) {
            return platform::native::compareListText(text, entries_[slot(row)].text.c_str()) >= 0;
        };
        // Strides that double from the last place, then halves: a few
        // comparisons for a path among a long list, and one or two a path
        // where the pass and the list interleave closely.
        int low = old;
        int high = oldCount;
        for (int stride = 1; low < oldCount; stride *= 2) {
            const int probe = std::min(low + stride - 1, oldCount - 1);
            const bool before = goesBefore(probe);
            if (const auto stop = interrupted())
                return *stop;
            if (!before) {
                high = probe;
                break;
            }
            low = probe + 1;
        }
        while (low < high) {
            const int middle = low + (high - low) / 2;
            const bool before = goesBefore(middle);
            if (const auto stop = interrupted())
                return *stop;
            if (before)
                low = middle + 1;
            else
                high = middle;
        }
        for (; old < low; ++old)
            order.push_back(old);
        order.push_back(oldCount + static_cast<int>(added));
    }
    for (; old < oldCount; ++old)
        order.push_back(old);
    return Merge::Done;
}

std::vector<int> FileList::rowsAboutToMove(const std::vector<int>& order) const
{
    std::vector<int> placeOf;
    if (observer_ == nullptr)
        return placeOf;
    observer_->rowsAboutToMove();
    placeOf.resize(order.size());
    for (std::size_t place = 0; place < order.size(); ++place)
        placeOf[slot(order[place])] = static_cast<int>(place);
    return placeOf;
}

void FileList::reorder(std::vector<int> order)
{
    const std::vector<int> placeOf = rowsAboutToMove(order);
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
    add(std::move(paths), [] { return true; });
}

bool FileList::add(std::vector<std::string> paths, const std::function<bool()>& goOn)
{
    if (paths.empty())
        return true;
    // Sorting texts and rows rather than the entries moves a pointer and a
    // row per step and reads each text in place. Ties go by row, that is in
    // the chooser's order, as one-by-one insertion would leave them.
    std::vector<platform::native::ListRowText> pass;
    pass.reserve(paths.size());
    for (const std::string& path : paths)
        pass.push_back({path.c_str(), static_cast<int>(pass.size())});
    if (!platform::native::sortListRows(pass, goOn))
        return false;
    // The pass's entries in their order, made between turns as well, so
    // that the step that shows them has only the list to move. Stamps go by
    // the chooser's order; one taken by a pass that never lands is skipped.
    std::vector<Entry> incoming;
    incoming.reserve(paths.size());
    const Stamp firstStamp = std::exchange(nextStamp_, nextStamp_ + paths.size());
    for (const platform::native::ListRowText& row : pass) {
        incoming.push_back({std::move(paths[slot(row.row)]), firstStamp + slot(row.row)});
        if (incoming.size() % entriesBetweenQuestions == 0 && !goOn())
            return false;
    }
    std::vector<platform::native::ListRowText>().swap(pass);
    std::vector<std::string>().swap(paths);
    std::vector<int> order;
    for (Merge merge = Merge::ListChanged; !entries_.empty() && merge != Merge::Done;) {
        merge = mergedOrder(incoming, order, goOn);
        if (merge == Merge::Stopped)
            return false;
    }
    ++changes_;
    const int oldCount = count();
    const int total = oldCount + static_cast<int>(incoming.size());
    if (observer_ != nullptr)
        observer_->rowsAboutToBeInserted(oldCount, total - 1);
    // Into an empty list the pass goes as it is, however long.
    if (entries_.empty()) {
        entries_.swap(incoming);
        if (observer_ != nullptr)
            observer_->rowsInserted();
        return true;
    }
    // Otherwise the pass's rows go in at the end, then one merge from the
    // back puts every entry in its place: each moves once, in order through
    // memory, and no entry before the first new place moves at all. An
    // entry from the list only ever moves back, onto a place the merge has
    // left.
    entries_.resize(slot(total));
    if (observer_ != nullptr)
        observer_->rowsInserted();
    const std::vector<int> placeOf = rowsAboutToMove(order);
    for (int place = total - 1; place >= 0; --place) {
        const int from = order[slot(place)];
        if (from >= oldCount)
            entries_[slot(place)] = std::move(incoming[slot(from - oldCount)]);
        else if (from != place)
            entries_[slot(place)] = std::move(entries_[slot(from)]);
    }
    if (observer_ != nullptr)
        observer_->rowsMoved(placeOf);
    return true;
}

void FileList::remove(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [&](int row) { return row < 0 || row >= count(); });
    if (rows.empty())
        return;
    ++changes_;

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
    ++changes_;
    if (observer_ != nullptr)
        observer_->aboutToClear();
    std::vector<Entry>().swap(entries_);
    if (observer_ != nullptr)
        observer_->cleared();
}
