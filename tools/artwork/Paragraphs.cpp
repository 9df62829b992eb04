#include "Paragraphs.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace artwork {

QStringList Paragraphs::wrapped(const QString& text) const
{
    QTextLayout layout(text, font);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

qreal Paragraphs::height() const
{
    qsizetype lines = 0;
    for (const QString& text : texts)
        lines += wrapped(text).size();
    return lineStep * lines + gap * (texts.size() - 1);
}

void Paragraphs::draw(QPainter& painter, const QPointF& topLeft) const
{
    painter.save();
    painter.setFont(font);
    const qreal ascent = QFontMetricsF(font).ascent();
    qreal top = topLeft.y();
    for (const QString& text : texts) {
        for (const QString& line : wrapped(text)) {
            painter.drawText(QPointF(topLeft.x(), top + ascent), line);
            top += lineStep;
        }
        top += gap;
    }
    painter.restore();
}

}  // namespace artwork
