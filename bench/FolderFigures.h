#pragma once

#include "Report.h"

#include <string>

// The benchmark's argument that measures the folder figures alone.
inline const char* const folderOnlyOption = "folder";

// How a folder handed to the window goes into the report, on both systems.
// `system` begins each target line: "" on Linux, "windows: " on Windows.

struct FolderAddTimes {
    int files;
    double programSeconds;  // the folder added through the window's drop handler
    double bareSeconds;     // the system's own walk of the same folder
};

void reportFolderAdd(Report& report, const FolderAddTimes& times, const std::string& system);
void reportFolderAddGap(Report& report, int files, double longestSeconds, const std::string& system);
