/*
 * Paints the closing picture: a shaded band along the bottom with a line of thanks, a cheering
 * mascot placed at the band's top edge, and an announcement centred in the space above. Words,
 * font and text direction are looked up while painting, so the language font, any translator and
 * the application's layout direction must be set before the call.
 */
#include "ArtworkFont.h"
#include "Canvas.h"
#include "Mascot.h"
#include "PageLayout.h"
#include "Palette.h"
#include "Pictures.h"
#include "TextFit.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace artwork {

namespace {

using page::textLeft;
using page::textWidth;

// The band the robot stands on.
constexpr qreal bandTop = 244;
constexpr qreal bandHeight = 44;

void drawBand(QPainter& painter)
{
    const QRectF band(0, bandTop, page::width, bandHeight);
    QLinearGradient shade(band.topLeft(), band.topRight());
    shade.setColorAt(0, palette::navy);
    shade.setColorAt(1, palette::blue);
    painter.fillRect(band, shade);

    painter.setPen(palette::paper);
    drawLine(painter, artworkFont(13, true), QRectF(textLeft, bandTop, textWidth, bandHeight),
             QCoreApplication::translate("Artwork", "Thank you for using Brisvane."));
}

// A four-pointed twinkle.
void drawSparkle(QPainter& painter, const QPointF& centre, qreal radius, const QColor& colour)
{
    // Each side is a curve whose control point is pulled towards the centre, which makes it bend
    // inwards. At radius 10 the waist is 2.8, and a side's middle passes 3.9 from each axis, where
    // a straight edge would pass at 5.
    const qreal waist = radius * 0.28;
    QPainterPath star(centre + QPointF(0, -radius));
    star.quadTo(centre + QPointF(waist, -waist), centre + QPointF(radius, 0));
    star.quadTo(centre + QPointF(waist, waist), centre + QPointF(0, radius));
    star.quadTo(centre + QPointF(-waist, waist), centre + QPointF(-radius, 0));
    star.quadTo(centre + QPointF(-waist, -waist), centre + QPointF(0, -radius));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(star);
}

void drawSparkles(QPainter& painter)
{
    // These positions are fixed and do not follow the layout direction.
    drawSparkle(painter, QPointF(30, 70), 8, palette::accent);
    drawSparkle(painter, QPointF(178, 52), 10, palette::brightBlue);
    drawSparkle(painter, QPointF(186, 116), 6, palette::accent);
    drawSparkle(painter, QPointF(22, 142), 6, palette::brightBlue);
}

void drawCheckBadge(QPainter& painter, const QPointF& centre)
{
    // The radius of 17 is half the badgeSize that drawAnnouncement reserves; change both together.
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::blue);
    painter.drawEllipse(centre, 17, 17);
    painter.setPen(QPen(palette::paper, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF tick[] = {centre + QPointF(-8, 0), centre + QPointF(-2, 6), centre + QPointF(8, -6)};
    painter.drawPolyline(tick, 3);
}

void drawAnnouncement(QPainter& painter)
{
    constexpr qreal badgeSize = 34;
    constexpr qreal headlineHeight = 26;
    constexpr qreal lineHeight = 20;
    // Badge, gap and two lines add up to 34 + 14 + 26 + 20 = 94, so the block starts at (244 - 94)
    // / 2 = 75 and leaves the same 75 above the band.
    constexpr qreal blockHeight = badgeSize + 14 + headlineHeight + lineHeight;
    const qreal top = (bandTop - blockHeight) / 2;

    // The painter's layout direction does not move plain shapes, so the badge's left edge is
    // worked out from it here.
    const qreal badgeLeft = page::columnStart(painter.layoutDirection(), badgeSize);
    drawCheckBadge(painter, QPointF(badgeLeft + badgeSize / 2, top + badgeSize / 2));

    const qreal headlineTop = top + badgeSize + 14;
    painter.setPen(palette::navy);
    drawLine(painter, artworkFont(20, true), QRectF(textLeft, headlineTop, textWidth, headlineHeight),
             QCoreApplication::translate("Artwork", "The process is complete."));

    painter.setPen(palette::text);
    drawLine(painter, artworkFont(15), QRectF(textLeft, headlineTop + headlineHeight, textWidth, lineHeight),
             QCoreApplication::translate("Artwork", "All files are erased."));
}

}  // namespace

QImage paintFinish()
{
    return paintPicture(QSize(page::width, page::height), palette::paper, [](QPainter& painter) {
        // Later calls paint over earlier ones, so the band and sparkles come before the mascot and
        // stay behind it.
        drawBand(painter);
        drawSparkles(painter);
        drawMascot(painter, QPointF(page::figureX, bandTop), MascotPose::Cheering);
        drawAnnouncement(painter);
    });
}

}  // namespace artwork
