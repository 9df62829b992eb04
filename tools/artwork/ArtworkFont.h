#pragma once

#include <QFont>
#include <QString>

namespace artwork {

// Chooses the font the words of a catalogue's language are drawn in from
// then on ("" for English): the window's Tahoma for Latin and Cyrillic
// scripts, IPAPGothic (proportional) for Japanese, WenQuanYi Micro Hei for Chinese,
// DejaVu Sans for Arabic, Persian and Hebrew. Throws
// when that font is not installed or no font is chosen for the script.
void useLanguageFont(const QString& catalogue);

// The language's font at the given pixel height, regular or bold.
QFont artworkFont(int pixels, bool bold = false);

// The product's names are a mark drawn the same in every language, in the
// window's font (Tahoma).
QFont nameFont(int pixels, bool bold = false);

}  // namespace artwork
