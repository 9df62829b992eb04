/*
 * A row is an index into the entries in the order added, and references from at() must not be kept
 * across add() or clear().
 */
#include "NotErasedList.h"

#include "TextDirection.h"

#include <algorithm>
#include <numeric>
#include <utility>

void NotErasedList::add(std::string path, std::string reason)
{
    entries_.push_back({std::move(path), std::move(reason)});
}

void NotErasedList::clear()
{
    // The memory goes too: a run of many failures leaves nothing behind.
    std::vector<Entry>().swap(entries_);
}

int NotErasedList::count() const
{
    return static_cast<int>(entries_.size());
}

const NotErasedList::Entry& NotErasedList::at(int row) const
{
    // A negative row becomes a huge index here, so it throws std::out_of_range like one past the
    // end.
    return entries_.at(static_cast<std::size_t>(row));
}

std::string NotErasedList::line(int row) const
{
    const Entry& entry = at(row);
    return isolatedPath(entry.path) + ": " + entry.reason;
}

std::string NotErasedList::copiedText(std::vector<int> rows) const
{
    if (rows.empty()) {
        rows.resize(entries_.size());
        std::iota(rows.begin(), rows.end(), 0);
    }
    // Rows 2, 0 come out as 0, 2; a row given twice is copied twice.
    std::sort(rows.begin(), rows.end());
    std::string text;
    for (const int row : rows) {
        const Entry& entry = at(row);
        text += entry.path + '\t' + entry.reason + '\n';
    }
    return text;
}
