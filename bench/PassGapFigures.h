#pragma once

#include "Report.h"

#include <string>
#include <vector>

// The longest gap between event loop turns while one pass of the chooser
// comes in, on both systems: the drawing of the list it leaves included.
// `system` begins the target line: "" on Linux, "windows: " on Windows.

struct PassGaps {
    int paths;
    // Into an empty list, where the pass is taken as it is.
    double intoEmptySeconds;
    // Into a list holding as many paths already, among which the pass's
    // fall one by one: the longest merge there is, every entry moving.
    double intoLongListSeconds;
};

// The pass's paths, then as many again that interleave with them: each is
// some path of the pass with one letter more before the last dot.
std::vector<std::string> interleavingPaths(const std::vector<std::string>& pass);

void reportPassGaps(Report& report, const PassGaps& gaps, const std::string& system);
