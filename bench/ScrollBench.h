#pragma once

#include "Figures.h"

class WizardDriver;

// Lists `files` real files of varied types, so every row drawn reads real
// details, and scrolls the list from its top to its end one page per turn
// of the event loop, as a user holding Page Down or clicking the scroll bar's
// track would, `rounds` times. Each page's stretch is the shortest it took in
// any round: the program does the same work at the same page every time,
// while a stall of the machine strikes at random, and on a shared machine
// strikes every scroll long enough to cross a list this size. The driver
// starts and ends on the add-files page with an empty list.
ScrollGaps measureScrollGaps(WizardDriver& driver, int files, int rounds);
