#pragma once

#include <QFont>
#include <QList>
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
    // Throws TextDoesNotFit unless the paragraphs, in the font's own glyphs,
    // wrap into the width with no word running past it, and into `available`
    // height.
    void requireFits(qreal available) const;
    void draw(QPainter& painter, const QPointF& topLeft) const;

private:
    struct Line {
        QString text;
        qreal width;
    };
    QList<Line> wrapped(const QString& text) const;
};

}  // namespace artwork
