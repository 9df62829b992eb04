#pragma once

#include "Figures.h"

class WizardDriver;

// Lists `files` real files of varied types, so every row drawn reads real
// details, and steps a page down, as a user holding Page Down or clicking
// the scroll bar's track would, from each of a fixed sample of pages spread
// over the whole list (scrollSamplePages), one step per turn of the event
// loop, `rounds` times. Each page's stretch is the shortest it took in any
// round: the program does the same work at the same page every time, while
// a stall of the machine strikes at random. The driver starts and ends on
// the add-files page with an empty list.
ScrollGaps measureScrollGaps(WizardDriver& driver, int files, int rounds);
