#pragma once

#include <QByteArray>
#include <QList>

// `count` full paths in one folder, as one pass of the chooser could give
// them: mixed-case names of varied length, in no particular order. The same
// count always gives the same paths.
QList<QByteArray> chooserPaths(int count);

// The bytes of path text in `paths`, terminators and allocation aside.
qsizetype textBytes(const QList<QByteArray>& paths);
