#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

namespace artwork {

// An opaque picture of the given size on a plain ground, with whatever
// `draw` paints on it, smoothed.
template <typename Draw>
QImage paintPicture(const QSize& size, const QColor& ground, Draw&& draw)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    draw(painter);
    painter.end();
    return image;
}

}  // namespace artwork
