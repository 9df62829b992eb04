#include "MirroredPlaces.h"

#include <QStackedWidget>
#include <QWidget>

namespace {

void mirrorChildren(QWidget& holder, int width)
{
    for (QWidget* child : holder.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const QRect place = child->geometry();
        child->move(width - place.x() - place.width(), place.y());
    }
}

}  // namespace

void mirrorPlaces(QWidget& window, QStackedWidget& pages)
{
    mirrorChildren(window, window.width());
    // A page takes the whole inside of its stack only once shown, so its
    // width is read from the stack.
    const int pageWidth = pages.contentsRect().width();
    for (int index = 0; index < pages.count(); ++index)
        mirrorChildren(*pages.widget(index), pageWidth);
}
