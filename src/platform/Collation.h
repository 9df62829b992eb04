#pragma once

#include <QByteArray>

namespace platform {

// Orders the file list: a case-sensitive comparison in the user's collation
// locale (plain byte order in the C locale). <0, 0 or >0 like strcmp.
int compareListText(const QByteArray& left, const QByteArray& right);

}  // namespace platform
