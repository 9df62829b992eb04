#include "FileList.h"

#include "SlicedSort.h"
#include "platform/Native.h"

#include <algorithm>
#include <cstring>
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

// The list's own copy of a text, released by releaseText.
const char* copyText(const std::string& text)
{
    char* const copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

void releaseText(const char* text)
{
    delete[] text;
}

}  // namespace

FileList::OwningEntries::~OwningEntries()
{
    for (const Entry& entry : entries)
        releaseText(entry.text);
}

void FileList::setObserver(Observer* observer)
{
    observer_ = observer;
}

int FileList::count() const
{
    return static_cast<int>(list_.entries.size());
}

std::string_view FileList::text(int row) const
{
    return list_.entries[slot(row)].text;
}

FileList::Stamp FileList::nextStamp() const
{
    return nextStamp_;
}

std::string FileList::entryAddedBefore(int position, Stamp before) const
{
    if (position < 0 || position >= count())
        throw std::out_of_range("the list was emptied during the run");
    const Entry& entry = list_.entries[slot(position)];
    if (entry.stamp >= before)
        throw std::out_of_range("the list was emptied and filled again during the run");
    return entry.text;
}

FileList::Merge FileList::merge(const std::vector<Entry>& incoming, Merged& merged,
                                const std::function<bool()>& goOn) const
{
    const std::vector<Entry>& entries = list_.entries;
    const int oldCount = count();
    const std::uint64_t changesBefore = changes_;
    const std::size_t total = entries.size() + incoming.size();
    merged.appended.clear();
    merged.appended.reserve(total);
    merged.entries.clear();
    merged.entries.reserve(total);
    merged.placeOf.clear();
    merged.placeOf.reserve(total);
    // The pass's places come after the list's in placeOf, but are found
    // among them.
    std::vector<int> placeOfIncoming;
    placeOfIncoming.reserve(incoming.size());
    // A comparison weighs as much as this many entries copied.
    constexpr std::size_t comparisonWeight = entriesBetweenQuestions / comparisonsBetweenQuestions;
    std::size_t work = 0;
    // Asked after a step, before the next one reads a row again.
    const auto interrupted = [&](std::size_t weight) -> std::optional<Merge> {
        work += weight;
        if (work < entriesBetweenQuestions)
            return std::nullopt;
        work = 0;
        if (!goOn())
            return Merge::Stopped;
        if (changes_ != changesBefore)
            return Merge::ListChanged;
        return std::nullopt;
    };
    const auto takeListed = [&merged](const Entry& entry) {
        merged.appended.push_back(entry);
        merged.placeOf.push_back(static_cast<int>(merged.entries.size()));
        merged.entries.push_back(entry);
    };
    int old = 0;
    for (std::size_t added = 0; added < incoming.size(); ++added) {
        // Equal texts keep the older entry first.
        const char* const text = incoming[added].text;
        const auto goesBefore = [&](int row) {
            return platform::native::compareListText(text, entries[slot(row)].text) >= 0;
        };
        // Strides that double from the last place, then halves: a few
        // comparisons for a path among a long list, and one or two a path
        // where the pass and the list interleave closely.
        int low = old;
        int high = oldCount;
        for (int stride = 1; low < oldCount; stride *= 2) {
            const int probe = std::min(low + stride - 1, oldCount - 1);
            const bool before = goesBefore(probe);
            if (const auto stop = interrupted(comparisonWeight))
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
            if (const auto stop = interrupted(comparisonWeight))
                return *stop;
            if (before)
                low = middle + 1;
            else
                high = middle;
        }
        for (; old < low; ++old) {
            takeListed(entries[slot(old)]);
            if (const auto stop = interrupted(1))
                return *stop;
        }
        placeOfIncoming.push_back(static_cast<int>(merged.entries.size()));
        merged.entries.push_back(incoming[added]);
    }
    for (; old < oldCount; ++old) {
        takeListed(entries[slot(old)]);
        if (const auto stop = interrupted(1))
            return *stop;
    }
    for (std::size_t added = 0; added < incoming.size(); ++added) {
        merged.appended.push_back(incoming[added]);
        merged.placeOf.push_back(placeOfIncoming[added]);
        if (const auto stop = interrupted(1))
            return *stop;
    }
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
        const Entry held = list_.entries[slot(start)];
        int place = start;
        for (int from = order[slot(place)]; from != start; from = order[slot(place)]) {
            list_.entries[slot(place)] = list_.entries[slot(from)];
            order[slot(place)] = place;
            place = from;
        }
        list_.entries[slot(place)] = held;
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
    for (const std::string& path : paths) {
        pass.push_back({path.c_str(), static_cast<int>(pass.size())});
        if (pass.size() % entriesBetweenQuestions == 0 && !goOn())
            return false;
    }
    if (!platform::native::sortListRows(pass, goOn))
        return false;
    // The pass's entries, made between turns as well, in the chooser's order:
    // the texts are read in the order they were made, each going as the
    // list's copy of it comes, so the pass is never held twice. Then they
    // are put in the pass's order. Stamps go by the chooser's order; one
    // taken by a pass that never lands is skipped.
    OwningEntries incoming;
    incoming.entries.reserve(paths.size());
    const Stamp firstStamp = std::exchange(nextStamp_, nextStamp_ + paths.size());
    for (std::string& path : paths) {
        incoming.entries.push_back({copyText(path), firstStamp + incoming.entries.size()});
        std::string().swap(path);
        if (incoming.entries.size() % entriesBetweenQuestions == 0 && !goOn())
            return false;
    }
    if (!slicedPermute(incoming.entries, pass, &platform::native::ListRowText::row, goOn))
        return false;
    std::vector<platform::native::ListRowText>().swap(pass);
    Merged merged;
    for (Merge merge = Merge::ListChanged; count() > 0 && merge != Merge::Done;) {
        merge = this->merge(incoming.entries, merged, goOn);
        if (merge == Merge::Stopped)
            return false;
    }
    // From here on the list changes in swaps, which cost the same however
    // long it is: the pass's rows appended, then every row in its place.
    ++changes_;
    const int oldCount = count();
    const int total = oldCount + static_cast<int>(incoming.entries.size());
    if (observer_ != nullptr)
        observer_->rowsAboutToBeInserted(oldCount, total - 1);
    list_.entries.swap(oldCount == 0 ? incoming.entries : merged.appended);
    // The pass's texts are the list's now; the vectors left over hold
    // none of their own.
    incoming.entries.clear();
    if (observer_ != nullptr)
        observer_->rowsInserted();
    if (oldCount > 0) {
        if (observer_ != nullptr)
            observer_->rowsAboutToMove();
        list_.entries.swap(merged.entries);
        if (observer_ != nullptr)
            observer_->rowsMoved(merged.placeOf);
    }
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
    order.reserve(list_.entries.size());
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
    for (std::size_t row = slot(keptCount); row < list_.entries.size(); ++row)
        releaseText(list_.entries[row].text);
    list_.entries.resize(slot(keptCount));
    if (observer_ != nullptr)
        observer_->rowsRemoved();
}

void FileList::clear()
{
    if (list_.entries.empty())
        return;
    ++changes_;
    if (observer_ != nullptr)
        observer_->aboutToClear();
    // Released with the holder.
    OwningEntries().entries.swap(list_.entries);
    if (observer_ != nullptr)
        observer_->cleared();
}
