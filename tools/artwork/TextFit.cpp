#include "TextFit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace artwork {

std::string describe(const QFont& font, const QString& text)
{
    return QStringLiteral("\"%1\" (%2 %3 px%4)")
        .arg(text, font.family())
        .arg(font.pixelSize())
        .arg(font.bold() ? QStringLiteral(" bold") : QString())
        .toStdString();
}

void requireGlyphs(const QFont& font, const QString& text)
{
    const QRawFont face = QRawFont::fromFont(font);
    QString missing;
    for (const char32_t character : text.toUcs4())
        if (!face.supportsCharacter(character))
            missing += QString::fromUcs4(&character, 1);
    if (!missing.isEmpty())
        throw TextDoesNotFit(describe(font, text) + ": the font has no " + missing.toStdString());
}

void requireFits(const QFont& font, const QString& text, const QSizeF& place)
{
    requireGlyphs(font, text);
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    // Emboldening widens the ink past the advance: whichever reaches further.
    const qreal width = std::max(metrics.horizontalAdvance(text), ink.right());
    // The ink, not the font's line: Thai and Devanagari faces keep room above
    // and below every line for marks that few words stack so high, and their
    // line at a size is far taller than Tahoma's.
    const qreal height = ink.height();
    if (width > place.width() || height > place.height())
        throw TextDoesNotFit(describe(font, text) +
                             QStringLiteral(" is %1 x %2 px; its place is %3 x %4 px")
                                 .arg(std::ceil(width))
                                 .arg(std::ceil(height))
                                 .arg(place.width())
                                 .arg(place.height())
                                 .toStdString());
}

void drawLine(QPainter& painter, const QFont& font, const QRectF& place, const QString& text)
{
    requireFits(font, text, place.size());
    painter.setFont(font);
    painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, text);
}

}  // namespace artwork
