#pragma once

#include <QAbstractTableModel>
#include <QByteArray>
#include <QList>

#include <cstdint>
#include <vector>

// The list of files to erase, always in ascending order of entry text.
// An entry is a full path, exactly as the chooser gave it; duplicates are kept.
// Each entry also carries a stamp of when it was added, so an erase run can
// tell the entries it started with from those added while it was going.
class FileListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Stamp = std::uint64_t;
    enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    int count() const;

    // The stamp the next added entry will carry: every entry present now has a smaller one.
    Stamp nextStamp() const;

    // The text of the entry at `position`, provided it was added before the
    // stamp `before`; throws std::out_of_range when the position holds no such entry.
    QByteArray entryAddedBefore(int position, Stamp before) const;

    // One pass of the chooser: every path lands at its sorted place, after any
    // entry that compares equal, as if each were inserted in turn.
    void add(QList<QByteArray> paths);
    void remove(QList<int> rows);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Entry {
        QByteArray text;
        Stamp stamp;
    };
    // The row order that puts the rows from `firstAdded` on among the sorted
    // ones before them, each after every entry that compares equal.
    std::vector<int> mergedOrder(int firstAdded) const;

    // Moves the entry at row order[i] to row i for every i, keeping selections
    // and the current row on their entries.
    void reorder(std::vector<int> order);

    std::vector<Entry> entries_;
    Stamp nextStamp_ = 0;
};
