#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTableView>

#include <string>
#include <vector>

// The Linux tests keep paths as QByteArray, the file system's own bytes; the
// program takes them as standard strings.
inline std::string stdPath(const QByteArray& path)
{
    return path.toStdString();
}

// The entries as the list view shows them, top to bottom, back in the file
// system's bytes.
inline QList<QByteArray> listedPaths(const QTableView& view)
{
    QList<QByteArray> texts;
    const QAbstractItemModel* model = view.model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(QFile::encodeName(model->index(row, 0).data().toString()));
    return texts;
}

inline std::vector<std::string> stdPaths(const QList<QByteArray>& paths)
{
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(paths.size()));
    for (const QByteArray& path : paths)
        result.push_back(path.toStdString());
    return result;
}
