#include "Catalogues.h"
#include "TextDirection.h"
#include "platform/Native.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform::native {

namespace {

// The program's catalogues, built from translations/ into its resources.
const QString catalogueFolder = QStringLiteral(":/i18n");
const QString cataloguePrefix = QStringLiteral("tolmerith_");

QTranslator& programCatalogue()
{
    static QTranslator translator;
    return translator;
}

// The toolkit's own texts (the message box's OK, the chooser's labels), from
// the catalogues the system installs beside Qt.
QTranslator& toolkitCatalogue()
{
    static QTranslator translator;
    return translator;
}

// The toolkit mirrors its widgets in the application's direction, which it
// does not take from a catalogue installed before its event loop runs: it is
// set here from the catalogue in use.
void takeCatalogueDirection()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        QGuiApplication::setLayoutDirection(rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

}  // namespace

std::vector<std::string> preferredLanguages()
{
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages())
        languages.push_back(language.toStdString());
    return languages;
}

std::vector<std::string> catalogueNames()
{
    std::vector<std::string> names;
    const QStringList files = QDir(catalogueFolder).entryList({cataloguePrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files)
        names.push_back(file.mid(cataloguePrefix.size()).chopped(3).toStdString());
    return names;
}

void loadCatalogue(const std::string& name)
{
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::removeTranslator(&programCatalogue());
        QCoreApplication::removeTranslator(&toolkitCatalogue());
    }
    if (name.empty()) {
        // Emptied rather than only removed, so that an application made later
        // does not install the language left behind.
        static_cast<void>(programCatalogue().load(QString()));
        static_cast<void>(toolkitCatalogue().load(QString()));
        takeCatalogueDirection();
        return;
    }
    const QString language = QString::fromStdString(name);
    if (!programCatalogue().load(cataloguePrefix + language, catalogueFolder))
        throw std::runtime_error("cannot load the catalogue " + name);
    const QString toolkitFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    static_cast<void>(toolkitCatalogue().load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                                              toolkitFolder));
    installCatalogues();
}

void installCatalogues()
{
    // The toolkit takes catalogues once an application object exists; the
    // program's own texts are read from its catalogue directly, so that
    // --help speaks the language before the toolkit starts.
    if (QCoreApplication::instance() == nullptr)
        return;
    for (QTranslator* catalogue : {&programCatalogue(), &toolkitCatalogue()})
        if (!catalogue->isEmpty())
            QCoreApplication::installTranslator(catalogue);
    takeCatalogueDirection();
}

std::string catalogueText(const char* context, const char* source, const char* disambiguation, int count)
{
    if (programCatalogue().isEmpty())
        return {};
    return programCatalogue().translate(context, source, disambiguation, count).toStdString();
}

}  // namespace platform::native
