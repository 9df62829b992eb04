/*
 * Paints each picture that carries words once per translation catalogue in a folder. The
 * catalogue, the font and the layout direction are application-wide settings, so they are put in
 * place before the paint functions run and changed between languages. A text that does not fit is
 * reported and remembered while the work goes on; other failures end the run as exceptions.
 */
#include "Languages.h"

#include "ArtworkFont.h"
#include "Bitmap.h"
#include "Pictures.h"
#include "TextFit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include <iostream>
#include <stdexcept>

namespace artwork {

const char* const builtInCatalogues = ":/i18n";

namespace {

const QString cataloguePrefix = QStringLiteral("tolmerith_");

struct PictureWithWords {
    const char* name;
    QImage (*paint)();
};

const PictureWithWords picturesWithWords[] = {
    {"welcome", paintWelcome},
    {"banner", paintBanner},
    {"finish", paintFinish},
};

bool paintLanguage(const QString& language, const QDir& output)
{
    useLanguageFont(language);
    // The pictures are painted in the application's direction: the words of
    // a language written right to left are laid out from the right.
    QGuiApplication::setLayoutDirection(QLocale(language).textDirection());
    if (!output.mkpath(language))
        throw std::runtime_error("cannot create " + output.filePath(language).toStdString());
    const QDir folder(output.filePath(language));
    bool fitted = true;
    for (const PictureWithWords& picture : picturesWithWords) {
        const QString name = QString::fromLatin1(picture.name);
        try {
            savePicturePng(picture.paint(), folder.filePath(name + QStringLiteral(".png")));
        } catch (const TextDoesNotFit& unfit) {
            std::cerr << "tolmerith_artwork: " << language.toStdString() << ", " << picture.name << ": "
                      << unfit.what() << '\n';
            fitted = false;
        }
    }
    return fitted;
}

}  // namespace

bool paintLanguages(const QDir& output, const QDir& catalogues)
{
    const QStringList files =
        catalogues.entryList({cataloguePrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    // An empty folder is an error: otherwise the loop would paint nothing and still report that
    // every text fitted.
    if (files.isEmpty())
        throw std::runtime_error("no catalogue (" + cataloguePrefix.toStdString() + "*.qm) in " +
                                 catalogues.path().toStdString());
    bool fitted = true;
    for (const QString& file : files) {
        QTranslator catalogue;
        if (!catalogue.load(catalogues.filePath(file)))
            throw std::runtime_error("cannot load " + catalogues.filePath(file).toStdString());
        QCoreApplication::installTranslator(&catalogue);
        // The language name is what remains between prefix and suffix: tolmerith_de.qm loses ten
        // characters in front and three behind, leaving "de".
        const bool languageFitted = paintLanguage(file.mid(cataloguePrefix.size()).chopped(3), output);
        QCoreApplication::removeTranslator(&catalogue);
        // The language is painted before this line combines the results, so an earlier misfit does
        // not skip the later languages.
        fitted = fitted && languageFitted;
    }
    useLanguageFont({});
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    return fitted;
}

}  // namespace artwork
