#pragma once

#include <QDir>

namespace artwork {

// The program's own catalogues, compiled into its resources.
extern const char* const builtInCatalogues;

// Paints the pictures with words in them once for each catalogue
// (tolmerith_<name>.qm) in `catalogues`, in that language and its font, into
// `output`/<name>/{welcome,banner,finish}.png. A text that does not fit its
// place is named with its language and picture, and the other pictures are
// still painted; returns whether every text fitted.
bool paintLanguages(const QDir& output, const QDir& catalogues);

}  // namespace artwork
