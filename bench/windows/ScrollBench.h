#pragma once

#include "Figures.h"

class BareListView;
class WindowDriver;

struct ScrollTimes {
    ScrollGaps program;
    ScrollGaps bare;  // the bare list view holding the same rows, their details read beforehand
};

// Lists `files` real files of varied types, so every row drawn reads real
// details, and scrolls the list from its top to its end one page per turn
// of the message loop, as a user pressing Page Down on the scroll bar would,
// `rounds` times. Each page's stretch is the shortest it took in any round:
// the program does the same work at the same page every time, while a stall
// of the machine strikes at random. Each round scrolls the program's list,
// then `bare`. The driver starts and ends on the add-files page with an
// empty list.
ScrollTimes measureScrollGaps(WindowDriver& driver, BareListView& bare, int files, int rounds);
