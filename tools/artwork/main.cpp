// Writes the wizard's pictures and the application icon into the folder
// named on the command line, and the pictures with words in them once more in
// each language, from the program's catalogues or those in the folder named
// after it. Run with QT_QPA_PLATFORM=offscreen where there is no display.
#include "Bitmap.h"
#include "Languages.h"
#include "Pictures.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <iostream>
#include <stdexcept>

using namespace artwork;

int main(int argc, char* argv[])
{
    // The fonts are only available once an application object exists.
    QApplication application(argc, argv);
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: tolmerith_artwork OUTPUT-FOLDER [CATALOGUE-FOLDER]\n";
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral(".")))
        throw std::runtime_error("cannot create " + output.path().toStdString());

    saveBitmap(paintWelcome(), output.filePath(QStringLiteral("welcome.bmp")));
    saveBitmap(paintBanner(), output.filePath(QStringLiteral("banner.bmp")));
    saveBitmap(paintProcess(), output.filePath(QStringLiteral("process.bmp")));
    saveBitmap(paintFinish(), output.filePath(QStringLiteral("finish.bmp")));
    savePng(paintIcon(256), output.filePath(QStringLiteral("tolmerith.png")));
    savePng(paintIcon(48), output.filePath(QStringLiteral("tolmerith-48.png")));
    // The other sizes a desktop's menus, panels and switchers ask for; 48 and
    // 256 are the two above, which the window and the Windows icon use too.
    const QDir icons(output.filePath(QStringLiteral("icons")));
    if (!icons.mkpath(QStringLiteral(".")))
        throw std::runtime_error("cannot create " + icons.path().toStdString());
    for (const int size : {16, 22, 32, 64, 128})
        savePng(paintIcon(size), icons.filePath(QStringLiteral("tolmerith-%1.png").arg(size)));
    // Painted at 24 the strips run together; the 22-pixel emblem inside a
    // pixel of margin keeps them apart, as panel icons of that size often do.
    QImage panel(24, 24, QImage::Format_ARGB32_Premultiplied);
    panel.fill(Qt::transparent);
    QPainter(&panel).drawImage(1, 1, paintIcon(22));
    savePng(panel, icons.filePath(QStringLiteral("tolmerith-24.png")));

    const QDir catalogues(argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString::fromLatin1(builtInCatalogues));
    return paintLanguages(output, catalogues) ? 0 : 1;
}
