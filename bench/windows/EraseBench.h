#pragma once

#include "Figures.h"

class WindowDriver;

struct EraseRunTimesWithWindow {
    EraseRunTimes loop;          // the program against the bare loop
    PairedRatio againstWindow;   // the program against the bare loop with a window's turns and bar
};

// Erases `files` fresh empty files with the program, with the bare loop and
// with the bare loop with a window, by turns, `rounds` rounds (leastPairs at
// least). The driver starts and ends on the add-files page with an
// empty list.
EraseRunTimesWithWindow measureEraseRun(WindowDriver& driver, int files, int rounds);

// As measureEraseRun, with `refused` of the files read-only and refused, the
// failure message silenced at the first, against the bare loop alone.
EraseRunTimes measureRefusingEraseRun(WindowDriver& driver, int files, int rounds, int refused);

struct EventLoopGaps {
    double longestSeconds;      // the longest stretch between two turns of the message loop
    double longestWaitSeconds;  // the longest a message from another thread waited for a turn
    int turns;                  // the turns seen in that run
};

struct EventLoopGapTimes {
    // Of the rounds, the run with the shortest longest stretch, since a
    // stall of the machine is no stall of the program.
    EventLoopGaps program;
    EventLoopGaps bare;  // the bare loop with a window
    // The program's longest stretch against the bare loop's, round by round.
    PairedRatio longest;
};

// The longest the window went without a message-loop turn while erasing
// `files` files, from the click that starts the run to its end, and the
// same of the bare loop with a window, by turns, `rounds` rounds (leastPairs
// at least).
EventLoopGapTimes measureEventLoopGaps(WindowDriver& driver, int files, int rounds);
