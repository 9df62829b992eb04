/*
 * Breaks paragraphs into lines, measures them and draws them. Measuring, checking and drawing all
 * go through the same wrapping, so the height that was checked is the height that is drawn.
 * Drawing does no check of its own, so callers run the fit check first.
 */
#include "Paragraphs.h"

#include "TextFit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace artwork {

QList<Paragraphs::Line> Paragraphs::wrapped(const QString& text) const
{
    QTextLayout layout(text, font);
    QList<Line> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The line's range can include the space at which it was broken; trimming drops it from
        // the drawn text.
        lines.append({text.mid(line.textStart(), line.textLength()).trimmed(), line.naturalTextWidth()});
    }
    layout.endLayout();
    return lines;
}

qreal Paragraphs::height() const
{
    qsizetype lines = 0;
    for (const QString& text : texts)
        lines += wrapped(text).size();
    // Gaps fall only between paragraphs: three paragraphs of four lines in all, with a step of 15
    // and a gap of 8, give 60 + 16 = 76.
    return lineStep * lines + gap * (texts.size() - 1);
}

void Paragraphs::requireFits(qreal available) const
{
    for (const QString& text : texts) {
        requireGlyphs(font, text);
        // Wrapping breaks at words, so a single long word stays whole and shows up as a line wider
        // than the column.
        for (const Line& line : wrapped(text))
            if (line.width > width)
                throw TextDoesNotFit(describe(font, text) + " has a word wider than its column of " +
                                     std::to_string(qRound(width)) + " px");
    }
    if (height() > available)
        throw TextDoesNotFit(describe(font, texts.join(u' ')) + " takes " + std::to_string(qRound(height())) +
                             " px wrapped into its column; " + std::to_string(qRound(available)) + " px fit");
}

void Paragraphs::draw(QPainter& painter, const QPointF& topLeft) const
{
    painter.save();
    painter.setFont(font);
    // drawText places the baseline, so the ascent is added to each line's top.
    const qreal ascent = QFontMetricsF(font).ascent();
    qreal top = topLeft.y();
    for (const QString& text : texts) {
        for (const Line& line : wrapped(text)) {
            // A line of a right-to-left language starts at the column's right edge.
            const qreal indent = painter.layoutDirection() == Qt::RightToLeft ? width - line.width : 0;
            painter.drawText(QPointF(topLeft.x() + indent, top + ascent), line.text);
            top += lineStep;
        }
        top += gap;
    }
    painter.restore();
}

}  // namespace artwork
