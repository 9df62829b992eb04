#pragma once

#include "FolderFigures.h"

class WizardDriver;

// A folder of `files` empty files added through the window's drop handler,
// against nftw's walk of it, alternating, `rounds` pairs (leastPairs at
// least); then the same folder added `rounds` times with the event loop
// watched. Adding and walking leave the files as they were, so one folder
// serves every round. The driver starts and ends on the add-files page with
// an empty list.
FolderTimes measureFolder(WizardDriver& driver, int files, int rounds);
