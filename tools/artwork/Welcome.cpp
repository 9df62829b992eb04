#include "ArtworkFont.h"
#include "Canvas.h"
#include "Mascot.h"
#include "PageLayout.h"
#include "Palette.h"
#include "Paragraphs.h"
#include "Pictures.h"

#include <QCoreApplication>
#include <QPainter>

namespace artwork {

namespace {

using page::textLeft;
using page::textWidth;

void drawBackdrop(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::mistBlue);
    painter.drawEllipse(QPointF(page::figureX, 160), 88, 88);
    painter.setBrush(palette::paleBlue);
    painter.drawEllipse(QPointF(page::figureX, 160), 70, 70);
}

void drawIntroduction(QPainter& painter)
{
    const QFont title = artworkFont(30, true);
    const Paragraphs body{artworkFont(11),
                          {QCoreApplication::translate("Artwork", "This wizard deletes the files you no longer want and "
                                          "destroys their whole content."),
                           QCoreApplication::translate("Artwork", "A folder handed to it is emptied file by file and "
                                          "removed once empty. It cannot remove file names "
                                          "from the file system."),
                           QCoreApplication::translate("Artwork", "Click Next to choose the files.")},
                          textWidth,
                          15,
                          8};
    constexpr qreal titleHeight = 36;
    constexpr qreal ruleGap = 14;
    const qreal blockHeight = titleHeight + ruleGap + body.height();
    const qreal top = (page::visibleHeight - blockHeight) / 2;

    painter.setFont(title);
    painter.setPen(palette::navy);
    painter.drawText(QRectF(textLeft, top, textWidth, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Brisvane"));

    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::accent);
    painter.drawRoundedRect(QRectF(textLeft + 1, top + titleHeight + 2, 36, 4), 2, 2);

    painter.setPen(palette::text);
    body.draw(painter, QPointF(textLeft, top + titleHeight + ruleGap));
}

}  // namespace

QImage paintWelcome()
{
    return paintPicture(QSize(page::width, page::height), palette::paper, [](QPainter& painter) {
        drawBackdrop(painter);
        drawMascot(painter, QPointF(page::figureX, 264), MascotPose::Waving);
        drawIntroduction(painter);
    });
}

}  // namespace artwork
