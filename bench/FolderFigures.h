#pragma once

#include "Report.h"

#include <string>

// How a folder handed to the window goes into the report, on both systems.
// `system` begins each target line: "" on Linux, "windows: " on Windows.

struct FolderTimes {
    int files;
    // The folder added through the window's drop handler against the
    // system's own walk of the same folder.
    PairedRatio add;
    // The longest the window went without an event loop turn while adding
    // it; of the rounds, the least.
    double longestGapSeconds;
};

void reportFolder(Report& report, const FolderTimes& times, const std::string& system);
