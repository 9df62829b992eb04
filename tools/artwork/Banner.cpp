#include "ArtworkFont.h"
#include "Canvas.h"
#include "Emblem.h"
#include "Palette.h"
#include "Pictures.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>

namespace artwork {

namespace {

constexpr int width = 473;
constexpr int height = 64;

// Fine diagonal hatching that fades out behind the name.
void drawPattern(QPainter& painter)
{
    painter.setPen(QPen(palette::paleBlue.darker(106), 1.5));
    for (int x = -height; x < width; x += 7)
        painter.drawLine(QPointF(x, height), QPointF(x + height, 0));

    QLinearGradient fade(0, 0, width, 0);
    QColor clear = palette::mistBlue;
    clear.setAlpha(0);
    fade.setColorAt(0.1, palette::mistBlue);
    fade.setColorAt(0.3, palette::mistBlue);
    fade.setColorAt(0.6, clear);
    painter.fillRect(QRect(0, 0, width, height), fade);

    painter.fillRect(QRect(0, height - 3, width, 3), palette::blue);
}

}  // namespace

QImage paintBanner()
{
    return paintPicture(QSize(width, height), palette::mistBlue, [](QPainter& painter) {
        drawPattern(painter);
        drawEmblem(painter, QRectF(14, 7, 47, 47));

        painter.setFont(artworkFont(26, true));
        painter.setPen(palette::navy);
        painter.drawText(QPointF(74, 33), QStringLiteral("Tolmerith"));

        painter.setFont(artworkFont(12));
        painter.setPen(palette::text);
        painter.drawText(QPointF(76, 50), QCoreApplication::translate("Artwork", "Files gone for good."));
    });
}

}  // namespace artwork
