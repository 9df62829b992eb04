#pragma once

#include "Measure.h"

class WindowDriver;

// Ctrl+V with the files on the clipboard, until the list holds them, against
// one byte sort of the same paths and one existence check each.
struct PasteTimes {
    int files;
    PairedRatio paste;
};

// `files` real files copied as Explorer copies them and pasted into the
// list, against its baseline, `rounds` pairs (leastPairs at least). The driver starts and
// ends on the add-files page with an empty list.
PasteTimes measurePaste(WindowDriver& driver, int files, int rounds);
