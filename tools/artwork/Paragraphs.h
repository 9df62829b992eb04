#pragma once

#include <QFont>
#include <QPointF>
#include <QStringList>

class QPainter;

namespace artwork {

// Word-wrapped paragraphs in one font, with more air between the lines than
// the font's own spacing gives at small sizes.
struct Paragraphs {
    QFont font;
    QStringList texts;
    qreal width;
    qreal lineStep;
    qreal gap;

    qreal height() const;
    void draw(QPainter& painter, const QPointF& topLeft) const;

private:
    QStringList wrapped(const QString& text) const;
};

}  // namespace artwork
