/*
 * Paints the emblem with vector shapes in fixed 0 to 100 coordinates, so one set of numbers serves
 * a box of any size. The entry point maps that grid onto the caller's box, then paints back to
 * front: disc, page, strips. The helpers share only the painter, and each sets its own pen and
 * brush before drawing.
 */
#include "Emblem.h"

#include "Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace artwork {

namespace {

// Drawn on a 100 × 100 grid.
constexpr qreal grid = 100;

void drawDisc(QPainter& painter)
{
    QLinearGradient shade(20, 10, 80, 95);
    shade.setColorAt(0, palette::brightBlue);
    shade.setColorAt(1, palette::navy);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(QRectF(1, 1, 98, 98));

    QColor ring = palette::paper;
    ring.setAlpha(70);
    painter.setPen(QPen(ring, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(7, 7, 86, 86));
}

// The intact upper part of the page, its corner turned down.
void drawPageTop(QPainter& painter)
{
    QPainterPath page;
    page.moveTo(29, 16);
    page.lineTo(61, 16);
    page.lineTo(71, 26);
    page.lineTo(71, 50);
    page.lineTo(29, 50);
    page.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::paper);
    painter.drawPath(page);

    // The triangle fills the inside of the corner cut from (61, 16) to (71, 26), so it reads as a
    // fold. It relies on the pen still being off.
    painter.setBrush(palette::paleBlue);
    painter.drawPolygon(std::array{QPointF(61, 16), QPointF(61, 26), QPointF(71, 26)}.data(), 3);

    painter.setPen(QPen(palette::brightBlue, 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(36, 27), QPointF(54, 27));
    painter.drawLine(QPointF(36, 35), QPointF(64, 35));
    painter.drawLine(QPointF(36, 43), QPointF(64, 43));
}

// The lower part leaves the shredder as strips of uneven length.
void drawStrips(QPainter& painter)
{
    constexpr std::array lengths{24.0, 31.0, 20.0, 28.0, 23.0};
    constexpr qreal top = 54;
    constexpr qreal stripWidth = 6.4;
    // Five strips span the page's width exactly: the last starts at 29 + 4 × 8.9 = 64.6 and ends
    // at 71.
    constexpr qreal pitch = 8.9;
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::paper);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const qreal left = 29 + pitch * static_cast<qreal>(i);
        painter.drawRoundedRect(QRectF(left, top, stripWidth, lengths[i]), 1.6, 1.6);
    }
}

}  // namespace

void drawEmblem(QPainter& painter, const QRectF& box)
{
    // The saved state keeps the scaling away from whatever the caller draws next. For a 47-pixel
    // box at (14, 7), grid point (50, 50) lands on (37.5, 30.5).
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    painter.scale(box.width() / grid, box.height() / grid);
    drawDisc(painter);
    drawPageTop(painter);
    drawStrips(painter);
    painter.restore();
}

}  // namespace artwork
