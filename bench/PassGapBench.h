#pragma once

#include "PassGapFigures.h"

class WizardDriver;

// One chooser pass of `paths` paths (chooserPaths) into the empty list, and
// into the list holding as many interleaving paths: the longest stretch
// between event loop turns from the click to the list drawn; of `rounds`,
// the least each. The driver starts and ends on the add-files page with an
// empty list.
PassGaps measurePassGaps(WizardDriver& driver, int paths, int rounds);
