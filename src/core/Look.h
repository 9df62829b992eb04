#pragma once

#include <array>

// What the window looks like beyond its description: the same on every system.

// The list view's columns.
inline constexpr std::array<const char*, 4> listColumnTitles{"Name", "Size", "Type", "Date"};

// Tahoma, 11 pixels high at 96 dots per inch, regular, for the window and
// everything in it.
inline constexpr const char* windowFontFamily = "Tahoma";
inline constexpr int windowFontPixels = 11;
