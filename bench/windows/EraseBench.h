#pragma once

#include "Figures.h"

class WindowDriver;

// Erases `files` fresh empty files with the program and with the bare loop,
// alternating, `rounds` times each; keeps the fastest of each. `refused` of
// them are read-only and refused. The driver starts and ends on the
// add-files page with an empty list.
EraseRunTimes measureEraseRun(WindowDriver& driver, int files, int rounds, int refused = 0);

struct EventLoopGaps {
    double longestSeconds;      // the longest stretch between two turns of the message loop
    double longestWaitSeconds;  // the longest a message from another thread waited for a turn
    int turns;                  // the turns seen in that run
};

// The longest the window went without a message-loop turn while erasing
// `files` files, from the click that starts the run to its end; of `rounds`
// runs, the one with the shortest such stretch, since a stall of the
// machine is no stall of the program.
EventLoopGaps measureEventLoopGaps(WindowDriver& driver, int files, int rounds);
