#pragma once

#include <QPointF>

class QPainter;

namespace artwork {

// The little robot that greets the user and sees them off.
enum class MascotPose {
    Waving,    // one hand raised towards the text beside it
    Cheering,  // both arms up, eyes smiling
};

// Draws the robot standing with its feet centred on `feet`; it is about
// 205 pixels tall at scale 1.
void drawMascot(QPainter& painter, const QPointF& feet, MascotPose pose, qreal scale = 1);

}  // namespace artwork
