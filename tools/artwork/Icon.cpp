#include "Emblem.h"
#include "Pictures.h"

#include <QPainter>

namespace artwork {

QImage paintIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A thin margin keeps the disc's edge off the icon's border.
    const qreal margin = size / 32.0;
    drawEmblem(painter, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
    return image;
}

}  // namespace artwork
