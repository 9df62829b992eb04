#pragma once

#include "FolderFigures.h"

class WindowDriver;

// A folder of `files` empty files dropped on the window's list, against a
// FindFirstFileExW walk of it in the same process, alternating, `rounds`
// pairs (leastPairs at least); then the longest the window's message loop
// went without a turn while taking the same folder once more. Dropping and
// walking leave the files as they were, so one folder serves all of it. The
// driver starts and ends on the add-files page with an empty list.
FolderTimes measureFolder(WindowDriver& driver, int files, int rounds);
