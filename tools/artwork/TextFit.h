#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <stdexcept>
#include <string>

class QPainter;

// A translation that does not fit its place in a picture stops the tool,
// naming the text, so that the translation changes: the pictures are never
// shrunk or cut to make room.
namespace artwork {

struct TextDoesNotFit : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws TextDoesNotFit unless every character of `text` is drawn from
// `font` itself rather than from a fallback font.
void requireGlyphs(const QFont& font, const QString& text);

// Throws TextDoesNotFit unless `text` on one line in `font`, its own glyphs,
// fits `place`: its advance and its ink no wider, its ink no taller.
void requireFits(const QFont& font, const QString& text, const QSizeF& place);

// Draws `text` on one line, at the left of `place` and centred in its
// height, in the painter's pen, once it fits there.
void drawLine(QPainter& painter, const QFont& font, const QRectF& place, const QString& text);

// How a text is named in the tool's complaints, with its font.
std::string describe(const QFont& font, const QString& text);

}  // namespace artwork
