#pragma once

#include <string>
#include <string_view>

// Which way the language in use is written. A catalogue says so the way Qt's
// own catalogues do, by translating "QT_LAYOUT_DIRECTION" in the
// "QGuiApplication" context as "RTL" (or "LTR"), so the toolkit on Linux mirrors
// its widgets from the same entry that the Windows program reads.
bool rightToLeft();

// `path` set into a sentence of the language in use so that it keeps its own
// order: in a right-to-left language it is isolated (FSI ... PDI), so that
// "/home/me/Report 2024 (final).txt" is read whole and left to right; in any
// other language it stands as it is.
std::string isolatedPath(std::string_view path);
