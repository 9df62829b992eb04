#include "ArtworkFont.h"

#include "WindowFont.h"

#include <QFontInfo>
#include <QLocale>

#include <stdexcept>

namespace artwork {

namespace {

struct Typeface {
    const char* family;
    const char* package;
};

const Typeface tahoma{"Tahoma", "fonts-wine"};
const Typeface ipaGothic{"IPAPGothic", "fonts-ipafont-gothic"};
const Typeface wenQuanYi{"WenQuanYi Micro Hei", "fonts-wqy-microhei"};
// The one small package whose sans covers Arabic, Persian and Hebrew alike.
const Typeface dejaVuSans{"DejaVu Sans", "fonts-dejavu-core"};

const Typeface& typefaceFor(const QString& catalogue)
{
    if (catalogue.isEmpty())
        return tahoma;
    switch (QLocale(catalogue).script()) {
    case QLocale::LatinScript:
    case QLocale::CyrillicScript: return tahoma;
    case QLocale::JapaneseScript: return ipaGothic;
    case QLocale::SimplifiedHanScript:
    case QLocale::TraditionalHanScript: return wenQuanYi;
    case QLocale::ArabicScript:
    case QLocale::HebrewScript: return dejaVuSans;
    default: throw std::runtime_error("no font is chosen for the script of " + catalogue.toStdString());
    }
}

// Without this check a missing font would be replaced by whatever
// fontconfig finds closest, and the pictures would change without a word.
QFont installed(const Typeface& typeface)
{
    const QString family = QString::fromLatin1(typeface.family);
    const QFont font = &typeface == &tahoma ? platform::windowFont() : QFont(family);
    if (QFontInfo(font).family() != family)
        throw std::runtime_error(std::string("the font ") + typeface.family + " is not installed (Debian package " +
                                 typeface.package + ")");
    return font;
}

QFont& languageFont()
{
    static QFont font = installed(tahoma);
    return font;
}

QFont sized(QFont font, int pixels, bool bold)
{
    // The bold face of the packaged Tahoma declares no characters to
    // fontconfig, so Qt would draw every glyph from a fallback font; bold is
    // drawn by emboldening the regular face instead.
    font.setPixelSize(pixels);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

}  // namespace

void useLanguageFont(const QString& catalogue)
{
    languageFont() = installed(typefaceFor(catalogue));
}

QFont artworkFont(int pixels, bool bold)
{
    return sized(languageFont(), pixels, bold);
}

QFont nameFont(int pixels, bool bold)
{
    static const QFont font = installed(tahoma);
    return sized(font, pixels, bold);
}

}  // namespace artwork
