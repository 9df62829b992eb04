#pragma once

class WindowDriver;

struct PasteTimes {
    int files;
    double programSeconds;   // Ctrl+V with the files on the clipboard, until the list holds them
    double baselineSeconds;  // one byte sort of the same paths and one existence check each
};

// `files` real files copied as Explorer copies them and pasted into the
// list, fastest of `rounds` against its baseline. The driver starts and
// ends on the add-files page with an empty list.
PasteTimes measurePaste(WindowDriver& driver, int files, int rounds);
