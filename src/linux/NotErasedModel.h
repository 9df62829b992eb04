#pragma once

#include "NotErasedList.h"

#include <QAbstractListModel>

// A NotErasedList as a list view's model: one line per entry, path and why.
// It shows the entries the list held when last given it, so a run may add
// to the list while its view is out of sight.
class NotErasedModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void show(const NotErasedList& list);
    // The lines of `rows`, or of every row when none is given, as plain text.
    QString copiedText(const QModelIndexList& rows) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const NotErasedList* list_ = nullptr;
    int count_ = 0;
};
