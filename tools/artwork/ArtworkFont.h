#pragma once

#include <QFont>

namespace artwork {

// The window's font (Tahoma) at the given pixel height, regular or bold.
QFont artworkFont(int pixels, bool bold = false);

}  // namespace artwork
