#pragma once

#include "FolderFigures.h"

class WizardDriver;

// A folder of `files` empty files added through the window's drop handler,
// against nftw's walk of it, alternating, `rounds` times; the fastest of
// each. The driver starts and ends on the add-files page with an empty list.
FolderAddTimes measureFolderAdd(WizardDriver& driver, int files, int rounds);

// The longest the window went without an event loop turn while adding such a
// folder; of `rounds` adds, the least.
double measureFolderAddGap(WizardDriver& driver, int files, int rounds);
