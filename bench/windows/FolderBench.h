#pragma once

#include "FolderFigures.h"

class WindowDriver;

// A folder of `files` empty files dropped on the window's list, against a
// FindFirstFileExW walk of it in the same process, alternating, `rounds`
// times; the fastest of each. The driver starts and ends on the add-files
// page with an empty list.
FolderAddTimes measureFolderAdd(WindowDriver& driver, int files, int rounds);

// The longest the window's message loop went without a turn while taking
// such a folder.
double measureFolderAddGap(WindowDriver& driver, int files);
