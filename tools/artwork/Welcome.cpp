/*
 * Paints the welcome picture: the waving robot on two discs at the left, the title, a short rule
 * and the introduction at the right. The texts are looked up while painting, so the installed
 * catalogue and the layout direction decide what appears. The introduction is measured before any
 * of its block is drawn, because its height sets where the title begins.
 */
#include "ArtworkFont.h"
#include "Canvas.h"
#include "Mascot.h"
#include "PageLayout.h"
#include "Palette.h"
#include "Paragraphs.h"
#include "Pictures.h"
#include "TextFit.h"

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
    // The English texts are also the keys for the lookup in the catalogues, so changing one
    // separates it from its existing translations.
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
    // The block is centred in the page; a longer introduction keeps this much
    // of the ground above and below it.
    constexpr qreal margin = 16;
    // Leaves the body 318 - 32 - 36 - 14 = 236 pixels. At that height the block is 286 tall and
    // starts at row 16, exactly the margin.
    body.requireFits(page::visibleHeight - 2 * margin - titleHeight - ruleGap);
    const qreal blockHeight = titleHeight + ruleGap + body.height();
    const qreal top = (page::visibleHeight - blockHeight) / 2;

    painter.setPen(palette::navy);
    drawLine(painter, nameFont(30, true), QRectF(textLeft, top, textWidth, titleHeight), QStringLiteral("Brisvane"));

    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::accent);
    constexpr qreal ruleWidth = 36;
    // The extra 2 and 1 keep the rule a pixel inside the column on either side: it starts at 213
    // from the left, or ends at 451 of 452 from the right.
    const qreal ruleLeft = page::columnStart(painter.layoutDirection(), ruleWidth + 2) + 1;
    painter.drawRoundedRect(QRectF(ruleLeft, top + titleHeight + 2, ruleWidth, 4), 2, 2);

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
