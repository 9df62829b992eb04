#include "filelist/FileListModel.h"

#include "platform/Collation.h"

#include <QFile>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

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
    const Entry& entry = entries_[static_cast<std::size_t>(position)];
    if (entry.stamp >= before)
        throw std::out_of_range("the entry at this position is newer");
    return entry.text;
}

bool FileListModel::sortsBefore(const Entry& left, const Entry& right)
{
    return platform::compareListText(left.text, right.text) < 0;
}

template <class NewRow>
void FileListModel::reorder(std::vector<Entry>&& reordered, NewRow newRow)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(this->index(newRow(index.row()), index.column()));
    entries_ = std::move(reordered);
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FileListModel::add(QList<QByteArray> paths)
{
    if (paths.isEmpty())
        return;
    std::vector<Entry> added;
    added.reserve(static_cast<std::size_t>(paths.size()));
    for (QByteArray& path : paths)
        added.push_back({std::move(path), nextStamp_++});
    paths.clear();
    // Sorting the pass and merging it gives the order one-by-one sorted
    // insertion would, at the cost of one sort instead of one shift per path.
    std::stable_sort(added.begin(), added.end(), sortsBefore);

    const int oldCount = count();
    std::vector<int> placeOfAdded;  // for each added entry, the old rows before it
    placeOfAdded.reserve(added.size());
    std::vector<Entry> merged;
    merged.reserve(entries_.size() + added.size());
    auto old = entries_.cbegin();
    for (const Entry& entry : added) {
        // Equal texts keep the older entry first.
        while (old != entries_.cend() && !sortsBefore(entry, *old))
            merged.push_back(*old++);
        placeOfAdded.push_back(static_cast<int>(old - entries_.cbegin()));
        merged.push_back(entry);
    }
    merged.insert(merged.end(), old, entries_.cend());

    // Announce the new rows at the end, then move everything to its place.
    beginInsertRows({}, oldCount, oldCount + static_cast<int>(added.size()) - 1);
    std::move(added.begin(), added.end(), std::back_inserter(entries_));
    endInsertRows();
    added.clear();
    reorder(std::move(merged), [&](int row) {
        if (row >= oldCount)
            return placeOfAdded[static_cast<std::size_t>(row - oldCount)] + (row - oldCount);
        const auto addedBefore = std::upper_bound(placeOfAdded.begin(), placeOfAdded.end(), row);
        return row + static_cast<int>(addedBefore - placeOfAdded.begin());
    });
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
    std::vector<Entry> reordered;
    reordered.reserve(entries_.size());
    for (int row = 0, next = 0; row < count(); ++row) {
        if (next < rows.size() && rows[next] == row)
            ++next;
        else
            reordered.push_back(entries_[static_cast<std::size_t>(row)]);
    }
    for (int row : rows)
        reordered.push_back(entries_[static_cast<std::size_t>(row)]);
    reorder(std::move(reordered), [&](int row) {
        const auto removedBefore = std::lower_bound(rows.begin(), rows.end(), row);
        const int removedIndex = static_cast<int>(removedBefore - rows.begin());
        if (removedBefore != rows.end() && *removedBefore == row)
            return keptCount + removedIndex;
        return row - removedIndex;
    });

    beginRemoveRows({}, keptCount, count() - 1);
    entries_.resize(static_cast<std::size_t>(keptCount));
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
    return QFile::decodeName(entries_[static_cast<std::size_t>(index.row())].text);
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
