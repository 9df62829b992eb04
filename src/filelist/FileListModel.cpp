#include "filelist/FileListModel.h"

#include "platform/Collation.h"

#include <QFile>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Rows are ints to the view and sizes to the vectors that hold them.
std::size_t slot(int row)
{
    return static_cast<std::size_t>(row);
}

// A text to sort and the row it stands on. Sorting these rather than the
// entries moves a pointer and a row per swap and reads each text in place.
struct SortKey {
    const char* text;
    int row;
};

}  // namespace

int FileListModel::count() const
{
    return static_cast<int>(entries_.size());
}

FileListModel::Stamp FileListModel::nextStamp() const
{
    return nextStamp_;
}

QByteArray FileListModel::entryAddedBefore(int position, Stamp before) const
{
    if (position < 0 || position >= count())
        throw std::out_of_range("no entry at this position");
    const Entry& entry = entries_[slot(position)];
    if (entry.stamp >= before)
        throw std::out_of_range("the entry at this position is newer");
    return entry.text;
}

std::vector<int> FileListModel::mergedOrder(int firstAdded) const
{
    std::vector<SortKey> added;
    added.reserve(entries_.size() - slot(firstAdded));
    for (int row = firstAdded; row < count(); ++row)
        added.push_back({entries_[slot(row)].text.constData(), row});
    // Ties go by row, that is in the chooser's order, as a stable sort would
    // leave them; an unstable sort with the tie-break compares less often.
    std::sort(added.begin(), added.end(), [](const SortKey& left, const SortKey& right) {
        const int order = platform::compareListText(left.text, right.text);
        return order < 0 || (order == 0 && left.row < right.row);
    });

    std::vector<int> order;
    order.reserve(entries_.size());
    int old = 0;
    for (const SortKey& key : added) {
        // Equal texts keep the older entry first.
        while (old < firstAdded && platform::compareListText(key.text, entries_[slot(old)].text.constData()) >= 0)
            order.push_back(old++);
        order.push_back(key.row);
    }
    while (old < firstAdded)
        order.push_back(old++);
    return order;
}

void FileListModel::reorder(std::vector<int> order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    if (!before.isEmpty()) {
        std::vector<int> placeOf(order.size());
        for (int place = 0; place < count(); ++place)
            placeOf[slot(order[slot(place)])] = place;
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& index : before)
            after.append(this->index(placeOf[slot(index.row())], index.column()));
        changePersistentIndexList(before, after);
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
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FileListModel::add(QList<QByteArray> paths)
{
    if (paths.isEmpty())
        return;
    // The pass goes in at the end in the chooser's order; one layout change
    // then moves every row to its place: one sort of the pass and one merge,
    // instead of a shift of the list per path.
    const int oldCount = count();
    beginInsertRows({}, oldCount, oldCount + static_cast<int>(paths.size()) - 1);
    entries_.reserve(entries_.size() + static_cast<std::size_t>(paths.size()));
    for (QByteArray& path : paths)
        entries_.push_back({std::move(path), nextStamp_++});
    paths = {};
    endInsertRows();
    reorder(mergedOrder(oldCount));
}

void FileListModel::remove(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](int row) { return row < 0 || row >= count(); }),
               rows.end());
    if (rows.isEmpty())
        return;

    // Gather the doomed rows at the end, keeping the order of the rest, then
    // cut them off in one removal.
    const int keptCount = count() - static_cast<int>(rows.size());
    std::vector<int> order;
    order.reserve(entries_.size());
    for (int row = 0, next = 0; row < count(); ++row) {
        if (next < rows.size() && rows[next] == row)
            ++next;
        else
            order.push_back(row);
    }
    order.insert(order.end(), rows.cbegin(), rows.cend());
    reorder(std::move(order));

    beginRemoveRows({}, keptCount, count() - 1);
    entries_.resize(slot(keptCount));
    endRemoveRows();
}

void FileListModel::clear()
{
    if (entries_.empty())
        return;
    beginResetModel();
    std::vector<Entry>().swap(entries_);
    endResetModel();
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

int FileListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() != NameColumn || role != Qt::DisplayRole)
        return {};
    return QFile::decodeName(entries_[slot(index.row())].text);
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn: return tr("Name");
    case SizeColumn: return tr("Size");
    case TypeColumn: return tr("Type");
    case DateColumn: return tr("Date");
    default: return {};
    }
}
