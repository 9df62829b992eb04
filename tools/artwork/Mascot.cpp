/*
 * Draws the robot from simple shapes, back to front, each part covering the inner ends of the
 * parts before it. The painter is moved to the feet and then scaled, so the fixed coordinates of
 * the helpers hold for any position and size. The pose chooses the left arm, the eyes and the wave
 * marks; the right arm is raised in both poses. Each helper sets its own pen and brush, and the
 * caller's painter state is restored at the end.
 */
#include "Mascot.h"

#include "Emblem.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace artwork {

namespace {

// Coordinates below have their origin between the feet, y growing down.
const QPointF leftShoulder(-36, -88);
const QPointF rightShoulder(36, -88);

struct Arm {
    QPointF elbow;
    QPointF hand;
};

// Reflects an arm across the vertical line through the feet: an elbow at (60, -106) moves to (-60,
// -106). The shoulders lie equally far from that line, so the result fits the other one.
Arm mirrored(const Arm& arm)
{
    return {QPointF(-arm.elbow.x(), arm.elbow.y()), QPointF(-arm.hand.x(), arm.hand.y())};
}

const Arm loweredLeftArm{QPointF(-54, -70), QPointF(-58, -46)};
const Arm raisedRightArm{QPointF(60, -106), QPointF(70, -140)};
// Must stay below raisedRightArm: constants in one source file are initialised in the order they
// are defined.
const Arm raisedLeftArm = mirrored(raisedRightArm);

void drawShadow(QPainter& painter)
{
    QColor shadow = palette::navy;
    shadow.setAlpha(45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(0, -1), 48, 6);
}

// The legs end at -8 and the shoes start at -12, so they overlap without a gap, and the soles rest
// on y = 0. The tops at -32 reach under the body, whose lower edge is at -28.
void drawLegs(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::navy);
    for (const qreal side : {-1.0, 1.0}) {
        painter.drawRect(QRectF(side * 18 - 7, -32, 14, 24));
        painter.drawRoundedRect(QRectF(side * 18 - 14, -12, 28, 12), 6, 6);
    }
}

void drawArm(QPainter& painter, const QPointF& shoulder, const Arm& arm)
{
    painter.setPen(QPen(palette::navy, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QPointF joints[] = {shoulder, arm.elbow, arm.hand};
    painter.drawPolyline(joints, 3);

    painter.setPen(QPen(palette::blue, 3));
    painter.setBrush(palette::paper);
    // Painted after the arm so that the hand covers its round end.
    painter.drawEllipse(arm.hand, 9, 9);
}

void drawBody(QPainter& painter)
{
    QLinearGradient shade(0, -104, 0, -28);
    shade.setColorAt(0, palette::brightBlue);
    shade.setColorAt(1, palette::blue);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(-40, -104, 80, 76), 20, 20);

    painter.setBrush(palette::paper);
    // The panel leaves a margin of 6 around the emblem on each side: it starts at -25, the emblem
    // at -19.
    painter.drawRoundedRect(QRectF(-25, -91, 50, 50), 14, 14);
    drawEmblem(painter, QRectF(-19, -85, 38, 38));
}

void drawHead(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::navy);
    painter.drawRect(QRectF(-10, -114, 20, 12));
    // The ears reach inwards to 44 while the head extends to 46, so the head painted later hides
    // the join.
    for (const qreal side : {-1.0, 1.0})
        painter.drawRoundedRect(QRectF(side * 50 - 6, -160, 12, 30), 5, 5);

    painter.setPen(QPen(palette::navy, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(0, -180), QPointF(0, -196));
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::accent);
    painter.drawEllipse(QPointF(0, -200), 6.5, 6.5);

    painter.setPen(QPen(palette::blue, 3));
    painter.setBrush(palette::mistBlue);
    painter.drawRoundedRect(QRectF(-46, -180, 92, 70), 24, 24);

    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::navy);
    painter.drawRoundedRect(QRectF(-34, -168, 68, 46), 16, 16);
}

void drawFace(QPainter& painter, MascotPose pose)
{
    const QPen glowLine(palette::glow, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (pose == MascotPose::Cheering) {
        // Eyes closed in a smile.
        painter.setPen(glowLine);
        painter.setBrush(Qt::NoBrush);
        for (const qreal side : {-1.0, 1.0}) {
            QPainterPath eye(QPointF(side * 14 - 7, -145));
            // A quadratic curve rises only halfway to its control point: from -145 towards -156
            // the eyelid peaks at -150.5.
            eye.quadTo(QPointF(side * 14, -156), QPointF(side * 14 + 7, -145));
            painter.drawPath(eye);
        }
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::glow);
        for (const qreal side : {-1.0, 1.0})
            painter.drawEllipse(QPointF(side * 14, -148), 5.5, 7.5);
    }

    painter.setPen(glowLine);
    painter.setBrush(Qt::NoBrush);
    QPainterPath smile(QPointF(-10, -135));
    smile.quadTo(QPointF(0, -125), QPointF(10, -135));
    painter.drawPath(smile);
}

// Two short arcs beside the raised hand.
void drawWaveMarks(QPainter& painter, const QPointF& hand)
{
    painter.setPen(QPen(palette::brightBlue, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (const qreal radius : {17.0, 25.0}) {
        const QRectF around(hand.x() - radius, hand.y() - radius, 2 * radius, 2 * radius);
        // Qt counts arc angles in sixteenths of a degree from three o'clock, so each arc spans 35
        // degrees either side of it and opens towards the hand.
        painter.drawArc(around, -35 * 16, 70 * 16);
    }
}

}  // namespace

void drawMascot(QPainter& painter, const QPointF& feet, MascotPose pose, qreal scale)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(feet);
    painter.scale(scale, scale);

    drawShadow(painter);
    drawLegs(painter);
    const Arm leftArm = pose == MascotPose::Cheering ? raisedLeftArm : loweredLeftArm;
    // The arms go before the body, which hides their shoulder ends: these lie at 36, inside the
    // body's edge at 40.
    drawArm(painter, leftShoulder, leftArm);
    drawArm(painter, rightShoulder, raisedRightArm);
    drawBody(painter);
    drawHead(painter);
    drawFace(painter, pose);
    if (pose == MascotPose::Waving)
        drawWaveMarks(painter, raisedRightArm.hand);

    painter.restore();
}

}  // namespace artwork
