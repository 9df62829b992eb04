#include "ArtworkFont.h"
#include "Canvas.h"
#include "Emblem.h"
#include "Palette.h"
#include "Pictures.h"
#include "TextFit.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>

namespace artwork {

namespace {

constexpr int width = 473;
constexpr int height = 64;
constexpr int barHeight = 3;
// Where the hatching is back in full: the words stay on the plain ground
// before it.
constexpr qreal calmEnd = 0.6;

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
    fade.setColorAt(calmEnd, clear);
    painter.fillRect(QRect(0, 0, width, height), fade);

    painter.fillRect(QRect(0, height - barHeight, width, barHeight), palette::blue);
}

}  // namespace

QImage paintBanner()
{
    return paintPicture(QSize(width, height), palette::mistBlue, [](QPainter& painter) {
        drawPattern(painter);
        drawEmblem(painter, QRectF(14, 7, 47, 47));

        constexpr qreal nameBaseline = 33;
        painter.setFont(nameFont(26, true));
        painter.setPen(palette::navy);
        painter.drawText(QPointF(74, nameBaseline), QStringLiteral("Tolmerith"));

        // The slogan's line lies between the name's baseline and the bar.
        const QPointF slogan(76, 50);
        const QFont sloganFont = artworkFont(12);
        const QString words = QCoreApplication::translate("Artwork", "Files gone for good.");
        requireFits(sloganFont, words,
                    QSizeF(calmEnd * width - slogan.x(), height - barHeight - nameBaseline));
        painter.setFont(sloganFont);
        painter.setPen(palette::text);
        painter.drawText(slogan, words);
    });
}

}  // namespace artwork
