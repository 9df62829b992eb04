/*
 * Translates the list's before-and-after notices into the paired signals Qt expects of a model,
 * and answers the view's questions about cells. It keeps no copy of the rows: the count and the
 * paths come from the list, the other columns from a fresh look at the file system. Each opening
 * notice must therefore come before the list changes and its closing one after, or the view's row
 * numbers stop matching the entries.
 */
#include "FileListModel.h"

#include "FileDetails.h"
#include "Look.h"
#include "TextDirection.h"

#include <QByteArray>
#include <QFile>

FileListModel::FileListModel(FileList& entries, QObject* parent) : QAbstractTableModel(parent), entries_(entries)
{
    entries_.setObserver(this);
}

FileListModel::~FileListModel()
{
    // The list must still exist here, so whoever owns both destroys the model first.
    entries_.setObserver(nullptr);
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : entries_.count();
}

int FileListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole && index.column() == SizeColumn)
        return (Qt::AlignRight | Qt::AlignVCenter).toInt();
    if (role != Qt::DisplayRole)
        return {};
    const std::string& path = entries_.text(index.row());
    if (index.column() == NameColumn) {
        // Shown as the file system's names decode, whatever bytes they hold,
        // and in a right-to-left language isolated, so that a mirrored cell
        // does not move the leading slash to the other end.
        const std::string shown = isolatedPath(path);
        return QFile::decodeName(QByteArray::fromRawData(shown.data(), static_cast<qsizetype>(shown.size())));
    }
    // Read afresh for each cell drawn: only the rows on screen cost anything,
    // and what is shown is never older than the last paint.
    const std::optional<FileDetails> details = FileDetails::read(path);
    // An entry that has vanished keeps its row and its name; its other cells are blank.
    if (!details)
        return {};
    switch (index.column()) {
    case SizeColumn:
        return details->size();
    case TypeColumn:
        return details->type();
    case DateColumn:
        return details->date();
    default:
        return {};
    }
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section < 0 || section >= ColumnCount)
        return {};
    return QString::fromStdString(platform::translate(listColumnTitles[static_cast<std::size_t>(section)]));
}

void FileListModel::rowsAboutToBeInserted(int first, int last)
{
    // Both ends are inclusive: three entries appended to a list of five are announced as 5 and 7.
    beginInsertRows({}, first, last);
}

void FileListModel::rowsInserted()
{
    endInsertRows();
}

void FileListModel::rowsAboutToMove()
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FileListModel::rowsMoved(const std::vector<int>& placeOf)
{
    // Persistent indexes carry the view's selection and current row across the reordering.
    // `placeOf` is looked up by old row and gives the new one: with {2, 0, 1}, an index on row 0
    // goes to row 2.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(this->index(placeOf[static_cast<std::size_t>(index.row())], index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FileListModel::rowsAboutToBeRemoved(int first, int last)
{
    beginRemoveRows({}, first, last);
}

void FileListModel::rowsRemoved()
{
    endRemoveRows();
}

void FileListModel::aboutToClear()
{
    beginResetModel();
}

void FileListModel::cleared()
{
    endResetModel();
}
