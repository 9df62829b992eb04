/*
 * Paints a grey still life of crumpled paper balls and a sheet with a magnifier held over them.
 * The papers are painted twice, once plainly and once enlarged and clipped to the lens. Both
 * passes have to show the same shapes, so each ball restarts its random generator from its own
 * seed, which also makes every run paint the same balls. Within a pass, later parts cover earlier
 * ones.
 */
#include "Canvas.h"
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace artwork {

namespace {

// The picture is shown with its bottom 27 rows cut off; the drawing sits on
// the picture's centre and keeps within rows 39..165.
constexpr int width = 460;
// Without the bottom 27 rows 177 remain, and the drawing reaches 63 rows either side of the centre
// at 102.
constexpr int height = 204;

QColor grey(int level)
{
    return {level, level, level};
}

// A ball of crumpled paper: an irregular outline over a two-ring mesh of
// facets, each shaded as if lit from the upper left.
struct PaperBall {
    QPointF centre;
    qreal radius;
    quint32 seed;
};

// Treats the facet's middle as a point on a sphere and takes the surface direction there as its
// normal. Each call draws two random numbers, so changing the order or number of calls changes the
// look of the ball.
qreal facetBrightness(const PaperBall& ball, const QPointF& middle, QRandomGenerator& random)
{
    const qreal nx = (middle.x() - ball.centre.x()) / ball.radius;
    const qreal ny = (middle.y() - ball.centre.y()) / ball.radius;
    // The lower bound keeps the root real for a middle at or beyond the ball's radius.
    const qreal nz = std::sqrt(std::max(0.05, 1 - nx * nx - ny * ny));
    // Crumpling tilts every facet a little away from the sphere's surface.
    const qreal tiltX = nx + (random.generateDouble() - 0.5) * 0.9;
    const qreal tiltY = ny + (random.generateDouble() - 0.5) * 0.9;
    const qreal length = std::sqrt(tiltX * tiltX + tiltY * tiltY + nz * nz);
    // The light's vector is almost of length one, so this is close to the cosine between normal
    // and light. An untilted facet at the centre gets 0.70; one turned away goes negative and is
    // clamped to zero.
    const qreal lit = (-0.45 * tiltX - 0.55 * tiltY + 0.70 * nz) / length;
    return std::clamp(lit, 0.0, 1.0);
}

void drawFacet(QPainter& painter, const std::array<QPointF, 3>& corners, qreal brightness)
{
    // Brightness 0 to 1 maps to greys 168 to 254, so 0.70 gives 228.
    const QColor shade = grey(static_cast<int>(168 + 86 * brightness));
    // An outline in the facet's own shade covers the fine seams between neighbours.
    painter.setPen(QPen(shade, 0.6));
    painter.setBrush(shade);
    painter.drawPolygon(corners.data(), 3);
}

void drawPaperBall(QPainter& painter, const PaperBall& ball)
{
    QRandomGenerator random(ball.seed);
    constexpr int corners = 17;
    const QPointF hub = ball.centre + QPointF(-0.12, -0.15) * ball.radius;
    std::vector<QPointF> rim;
    std::vector<QPointF> ring;
    for (int i = 0; i < corners; ++i) {
        // The jitter is at most a quarter of a step either way, so neighbouring corners stay at
        // least half a step apart and never change order.
        const qreal angle = (i + (random.generateDouble() - 0.5) * 0.5) * 2 * M_PI / corners;
        const QPointF direction(std::cos(angle), std::sin(angle));
        // Even corners lie at 0.93 to 1.05 of the radius and odd ones at 0.82 to 0.94, which gives
        // the outline its points and dents.
        rim.push_back(ball.centre + direction * ball.radius * ((i % 2 == 0 ? 0.93 : 0.82) + 0.12 * random.generateDouble()));
        ring.push_back(hub + direction * ball.radius * (0.42 + 0.16 * random.generateDouble()));
    }

    for (int i = 0; i < corners; ++i) {
        const int next = (i + 1) % corners;
        // Each sector has one triangle from the hub to the ring; the four-sided piece between ring
        // and rim is split into two along the line from ring[i] to rim[next]. The last sector
        // wraps round to corner 0 and closes the ball.
        const std::array<std::array<QPointF, 3>, 3> facets{{
            {hub, ring[i], ring[next]},
            {ring[i], rim[i], rim[next]},
            {ring[i], rim[next], ring[next]},
        }};
        for (const auto& facet : facets) {
            const QPointF middle = (facet[0] + facet[1] + facet[2]) / 3;
            drawFacet(painter, facet, facetBrightness(ball, middle, random));
        }
    }

    // A few creases run from the middle out to the edge.
    painter.setPen(QPen(grey(150), 0.8, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < corners; i += 4) {
        const QPointF crease[] = {hub, ring[i], rim[i]};
        painter.drawPolyline(crease, 3);
    }

    // The outline comes last, over the outer edges of the facets and the ends of the creases.
    painter.setPen(QPen(grey(70), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(rim.data(), static_cast<int>(rim.size()));
}

// A sheet lying flat behind the balls, seen at a slant, one corner turned
// over and a crease across it.
void drawSheet(QPainter& painter)
{
    const QPointF topLeft(234, 104);
    const QPointF topRight(328, 94);
    const QPointF bottomRight(350, 142);
    const QPointF bottomLeft(248, 152);
    const QPointF foldTop(312, 96);
    const QPointF foldSide(334, 108);
    const QPointF creaseTop(280, 99);
    const QPointF creaseBottom(298, 147);

    const QPen outline(grey(70), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(outline);
    painter.setBrush(grey(248));
    const QPointF leftHalf[] = {topLeft, creaseTop, creaseBottom, bottomLeft};
    painter.drawPolygon(leftHalf, 4);
    painter.setBrush(grey(234));
    // This half runs straight from foldTop to foldSide, leaving out the corner that the darker
    // triangle shows turned over.
    const QPointF rightHalf[] = {creaseTop, foldTop, foldSide, bottomRight, creaseBottom};
    painter.drawPolygon(rightHalf, 5);
    painter.setBrush(grey(205));
    const QPointF turnedCorner[] = {foldTop, foldSide, QPointF(316, 112)};
    painter.drawPolygon(turnedCorner, 3);

    // Lines of print, running with the top edge.
    painter.setPen(QPen(grey(175), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 5; ++line) {
        const qreal down = 9.0 * line;
        // The shift of 0.28 per row roughly follows the sheet's left edge, which moves 14 across
        // over 48 down.
        const QPointF start = topLeft + QPointF(8 + down * 0.28, 8 + down);
        const qreal length = line == 4 ? 34 : 62;
        // The slope is that of the top edge, which rises 10 over 94, about 0.106.
        painter.drawLine(start, start + QPointF(length, -length * 0.106));
    }
}

void drawGroundShadow(QPainter& painter)
{
    QRadialGradient shadow(QPointF(228, 150), 130);
    shadow.setColorAt(0, QColor(0, 0, 0, 60));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    // Squashing the painter flattens circle and gradient together, so the shadow fades out exactly
    // at the ellipse's edge. The two moves keep its centre in place; its half-height becomes 130 *
    // 0.11, about 14.
    painter.save();
    painter.translate(228, 150);
    painter.scale(1, 0.11);
    painter.translate(-228, -150);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(228, 150), 130, 130);
    painter.restore();
}

// The order is the painting order: a later ball covers an earlier one where they overlap.
const std::array balls{
    PaperBall{QPointF(134, 126), 25, 7},
    PaperBall{QPointF(312, 138), 18, 23},
    PaperBall{QPointF(184, 118), 35, 11},
    PaperBall{QPointF(238, 136), 21, 42},
};

void drawPapers(QPainter& painter)
{
    drawGroundShadow(painter);
    drawSheet(painter);
    for (const PaperBall& ball : balls)
        drawPaperBall(painter, ball);
}

const QPointF lensCentre(188, 88);
constexpr qreal lensRadius = 42;
constexpr qreal magnification = 1.6;

// The lens shows the papers beneath it enlarged, with a faint sheen.
void drawMagnifier(QPainter& painter)
{
    const QPointF handleStart = lensCentre + QPointF(0.70, 0.70) * (lensRadius + 4);
    // The handle runs down to the right at 45 degrees. It ends at row 88 + 0.70 * 100 = 158, and
    // half the pen's width takes it to 165, the lowest row the drawing may use.
    const QPointF handleEnd = lensCentre + QPointF(0.70, 0.70) * (lensRadius + 58);
    painter.setPen(QPen(grey(40), 14, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(handleStart, handleEnd);
    painter.setPen(QPen(grey(90), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(handleStart + QPointF(8, 2), handleEnd + QPointF(-1, -5));
    painter.setPen(QPen(grey(60), 8, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(handleStart - QPointF(3, 3), handleStart + QPointF(5, 5));

    QPainterPath lens;
    lens.addEllipse(lensCentre, lensRadius, lensRadius);
    painter.save();
    painter.setClipPath(lens);
    // Hides the papers already painted at normal size, which would otherwise show between the
    // enlarged ones.
    painter.fillPath(lens, grey(224));
    // Scales about the lens's centre: a point 10 pixels from it lands 16 away, so the lens shows
    // what lies within about 26 pixels of its centre.
    painter.translate(lensCentre);
    painter.scale(magnification, magnification);
    painter.translate(-lensCentre);
    drawPapers(painter);
    painter.restore();

    painter.save();
    painter.setClipPath(lens);
    QRadialGradient sheen(lensCentre + QPointF(-14, -16), lensRadius * 1.3);
    sheen.setColorAt(0, QColor(255, 255, 255, 90));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(lens, sheen);
    painter.restore();

    painter.setPen(QPen(QColor(255, 255, 255, 210), 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF glint(lensCentre.x() - 28, lensCentre.y() - 28, 56, 56);
    painter.drawArc(glint, 100 * 16, 55 * 16);

    painter.setPen(QPen(grey(40), 8));
    // The frame covers radii 41 to 49, hiding the clipped edge at 42. Its top is at 88 - 49 = 39,
    // the highest row the drawing may use.
    painter.drawEllipse(lensCentre, lensRadius + 3, lensRadius + 3);
    painter.setPen(QPen(grey(120), 1.5));
    painter.drawEllipse(lensCentre, lensRadius + 4.5, lensRadius + 4.5);
}

}  // namespace

QImage paintProcess()
{
    const QImage image = paintPicture(QSize(width, height), grey(226), [](QPainter& painter) {
        drawPapers(painter);
        drawMagnifier(painter);
    });
    // Only greys were painted; this keeps edge blending from adding any tint.
    return image.convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace artwork
