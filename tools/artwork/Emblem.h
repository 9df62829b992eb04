#pragma once

#include <QRectF>

class QPainter;

namespace artwork {

// The maker's mark: a page running through a shredder, in a blue disc.
// Drawn to fill a square box.
void drawEmblem(QPainter& painter, const QRectF& box);

}  // namespace artwork
