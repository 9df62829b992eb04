/*
 * Builds the window's font: Tahoma if installed, else loaded from a Wine font file, else the
 * application's own font, at a fixed pixel size.
 */
#include "WindowFont.h"

#include "Look.h"

#include <QApplication>
#include <QFontDatabase>

namespace platform {

namespace {

const char* const packagedTahoma = "/usr/share/wine/fonts/tahoma.ttf";

QString tahomaFamily()
{
    const QString tahoma = QString::fromLatin1(windowFontFamily);
    if (QFontDatabase::hasFamily(tahoma))
        return tahoma;
    const int loaded = QFontDatabase::addApplicationFont(QString::fromLatin1(packagedTahoma));
    if (loaded < 0)
        return {};
    return QFontDatabase::applicationFontFamilies(loaded).value(0);
}

}  // namespace

QFont windowFont()
{
    // Looked up once, on the first call, so the file is not registered again for each font.
    static const QString family = tahomaFamily();
    QFont font = family.isEmpty() ? QApplication::font() : QFont(family);
    font.setPixelSize(windowFontPixels);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

}  // namespace platform
