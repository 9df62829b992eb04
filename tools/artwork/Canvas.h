#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSize>

namespace artwork {

// An opaque picture of the given size on a plain ground, with whatever
// `draw` paints on it, smoothed, its words laid out in the application's
// direction.
template <typename Draw>
QImage paintPicture(const QSize& size, const QColor& ground, Draw&& draw)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setLayoutDirection(QGuiApplication::layoutDirection());
    draw(painter);
    painter.end();
    return image;
}

}  // namespace artwork
