#include "NotErasedModel.h"

#include <QByteArray>
#include <QFile>

#include <string>
#include <vector>

namespace {

// Paths are the file system's bytes: decoded as the file list decodes them.
QString decoded(const std::string& text)
{
    return QFile::decodeName(QByteArray::fromStdString(text));
}

}  // namespace

void NotErasedModel::show(const NotErasedList& list)
{
    beginResetModel();
    list_ = &list;
    count_ = list.count();
    endResetModel();
}

QString NotErasedModel::copiedText(const QModelIndexList& rows) const
{
    std::vector<int> chosen;
    chosen.reserve(static_cast<std::size_t>(rows.size()));
    for (const QModelIndex& row : rows)
        chosen.push_back(row.row());
    return list_ == nullptr ? QString() : decoded(list_->copiedText(std::move(chosen)));
}

int NotErasedModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count_;
}

QVariant NotErasedModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || list_ == nullptr || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // A long path is cut in its middle on screen; the tip shows it whole.
    return decoded(list_->line(index.row()));
}
