#pragma once

#include "Figures.h"

class WizardDriver;

// Erases `files` fresh empty files with the program and with the bare loop,
// alternating, `rounds` pairs (leastPairs at least). `refused` of
// them are read-only and refused. The driver starts and ends on the
// add-files page with an empty list.
EraseRunTimes measureEraseRun(WizardDriver& driver, int files, int rounds, int refused = 0);

struct EventLoopGaps {
    // The longest stretch between two turns of the event loop.
    double longestSeconds;
    // The most processor time the program spent between two turns: the part
    // of a gap that is its own work rather than other processes' turn.
    double longestCpuSeconds;
};

// The longest the window went without an event loop turn while erasing
// `files` files, from the click that starts the run to its end; of `rounds`
// runs, the one with the shortest such stretch, since a stall of the
// machine is no stall of the program.
EventLoopGaps measureEventLoopGaps(WizardDriver& driver, int files, int rounds);
