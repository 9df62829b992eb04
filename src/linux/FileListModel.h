#pragma once

#include "FileList.h"

#include <QAbstractTableModel>

// The form's FileList as the list view's model: the Name column shows each
// entry's path, the others what the file system says of it when the row is
// drawn; changes to the list reach the view as model signals, so the
// selection and the current row stay on their entries.
class FileListModel final : public QAbstractTableModel, private FileList::Observer {
    Q_OBJECT
public:
    enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn, ColumnCount };

    explicit FileListModel(FileList& entries, QObject* parent = nullptr);
    ~FileListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void rowsAboutToBeInserted(int first, int last) override;
    void rowsInserted() override;
    void rowsAboutToMove() override;
    void rowsMoved(const std::vector<int>& placeOf) override;
    void rowsAboutToBeRemoved(int first, int last) override;
    void rowsRemoved() override;
    void aboutToClear() override;
    void cleared() override;

    FileList& entries_;
};
