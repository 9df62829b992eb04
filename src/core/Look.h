#pragma once

#include "platform/Translation.h"

#include <array>

// What the window looks like beyond its description: the same on every system.

// The list view's columns.
inline constexpr std::array<platform::TextToTranslate, 4> listColumnTitles{
    platform::TextToTranslate("Look", "Name"), platform::TextToTranslate("Look", "Size"),
    platform::TextToTranslate("Look", "Type"), platform::TextToTranslate("Look", "Date")};

// The list of files not erased: its context menu's one command.
inline constexpr platform::TextToTranslate copyCaption = platform::TextToTranslate("Look", "&Copy");

// Tahoma, 11 pixels high at 96 dots per inch, regular, for the window and
// everything in it.
inline constexpr const char* windowFontFamily = "Tahoma";
inline constexpr int windowFontPixels = 11;
