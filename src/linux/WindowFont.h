#pragma once

#include <QFont>

namespace platform {

// Tahoma, 11 pixels high. Where the system has no Tahoma the copy shipped by
// the fonts-wine package is loaded; failing both, the system font at that size.
QFont windowFont();

}  // namespace platform
