#pragma once

#include "platform/Translation.h"

#include <array>

// What both programs' fit tests measure beyond the window's own captions: the
// lines that carry a count, each in its label, at counts of four digits, one
// in each form such a count takes in any plural rule the catalogues use.
struct CountedLine {
    const char* label;
    platform::TextToTranslate text;
};
inline constexpr std::array countedLines{
    CountedLine{"Label1", {"Unit1", "Process Complete. %n files wiped. Click Next to continue."}},
    CountedLine{"Label2", {"Unit1", "%n files were not erased:"}},
};
inline constexpr std::array fourDigitCounts{1000, 1001, 1002, 1005, 1011, 1012, 1021};
