#include "ArtworkFont.h"

#include "WindowFont.h"

namespace artwork {

QFont artworkFont(int pixels, bool bold)
{
    // The bold face of the packaged Tahoma declares no characters to
    // fontconfig, so Qt would draw every glyph from a fallback font; bold is
    // drawn by emboldening the regular face instead.
    QFont font = platform::windowFont();
    font.setPixelSize(pixels);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

}  // namespace artwork
