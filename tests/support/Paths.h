#pragma once

#include <QByteArray>
#include <QList>

#include <string>
#include <vector>

// The Linux tests keep paths as QByteArray, the file system's own bytes; the
// program takes them as standard strings.
inline std::string stdPath(const QByteArray& path)
{
    return path.toStdString();
}

inline std::vector<std::string> stdPaths(const QList<QByteArray>& paths)
{
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(paths.size()));
    for (const QByteArray& path : paths)
        result.push_back(path.toStdString());
    return result;
}
