#pragma once

#include "PassGapFigures.h"

class WindowDriver;

// One chooser pass of `paths` paths (chooserPaths) into the empty list, and
// into the list holding as many interleaving paths: the longest stretch
// between message loop turns, as a second thread's messages see them, from
// the click to the list drawn; of `rounds`, the least each. The driver
// starts and ends on the add-files page with an empty list.
PassGaps measurePassGaps(WindowDriver& driver, int paths, int rounds);
