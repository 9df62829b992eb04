#pragma once

#include <QColor>

// One set of colours for the banner, the welcome and finish pictures and the
// icon, so that the pages read as one product.
namespace artwork::palette {

inline const QColor navy{0x1b, 0x3a, 0x66};
inline const QColor blue{0x2e, 0x6d, 0xb4};
inline const QColor brightBlue{0x4a, 0x90, 0xd9};
inline const QColor paleBlue{0xdc, 0xe8, 0xf6};
inline const QColor mistBlue{0xf2, 0xf6, 0xfb};
inline const QColor glow{0x9a, 0xdc, 0xff};
inline const QColor accent{0xf2, 0x9c, 0x38};
inline const QColor text{0x33, 0x3d, 0x4a};
inline const QColor paper{0xff, 0xff, 0xff};

}  // namespace artwork::palette
