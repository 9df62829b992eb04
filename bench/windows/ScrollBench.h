#pragma once

#include "Figures.h"

class BareListView;
class WindowDriver;

struct ScrollTimes {
    // Each page's shortest stretch over the rounds: the program does the
    // same work at the same page every time, while a stall of the machine
    // strikes at random.
    ScrollGaps program;
    ScrollGaps bare;  // the bare list view holding the same rows, their details read beforehand
    // The program's median and longest page against the bare view's, round
    // by round.
    PairedRatio medianPage;
    PairedRatio longestPage;
};

// Lists `files` real files of varied types, so every row drawn reads real
// details, and steps a page down, as a user pressing Page Down on the scroll
// bar would, from each of a fixed sample of pages spread over the whole list
// (scrollSamplePages), one step per turn of the message loop. Each round
// scrolls the program's list and `bare`, in turns, `rounds` rounds
// (leastPairs at least). The driver starts and ends on the add-files page
// with an empty list.
ScrollTimes measureScrollGaps(WindowDriver& driver, BareListView& bare, int files, int rounds);
