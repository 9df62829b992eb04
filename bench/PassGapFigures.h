#pragma once

#include "Report.h"

#include <cstddef>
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

// One pass into an empty list, then into a list as long, round by round, each
// timed by `longestGapAdding(pass, listedBefore)` on its system.
template <class Driver, class GapAdding>
PassGaps measurePassGapsOf(Driver& driver, const std::vector<std::string>& pass, int rounds,
                           GapAdding longestGapAdding)
{
    const std::vector<std::string> listed = interleavingPaths(pass);
    std::vector<double> intoEmpty;
    std::vector<double> intoLong;
    for (int round = 0; round < rounds; ++round) {
        intoEmpty.push_back(longestGapAdding(pass, 0));
        driver.clearList();
        driver.addFiles(listed);
        intoLong.push_back(longestGapAdding(pass, listed.size()));
        driver.clearList();
    }
    return {static_cast<int>(pass.size()), fastest(intoEmpty), fastest(intoLong)};
}

void reportPassGaps(Report& report, const PassGaps& gaps, const std::string& system);
