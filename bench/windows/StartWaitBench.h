#pragma once

#include "Measure.h"

#include <string>

class WindowDriver;

// Another program's longest wait on the window (QuestionProbe.h) while a
// folder of `files` files comes in as a start gives it, each side a program
// of its own, in pairs round by round:
//   - handed over: the program, open on its add-files page with one file, is
//     sent the folder as a second start sends it;
//   - on the command line: the program started with the folder;
//   - a bare window (tolmerith_bare_folder_window) walking and sorting the
//     same folder in 10 ms slices from its start;
//   - one file handed over as the folder is.
struct StartWaits {
    int files;
    PairedRatio handOverAgainstBare;
    PairedRatio commandLineAgainstBare;
    PairedRatio handOverAgainstOneFile;
};

// `folder` holds `files` files and nothing else. The driver's window, which
// each start offers its files to first, starts and ends on the add-files page.
StartWaits measureStartWaits(WindowDriver& driver, const std::string& folder, int files, int rounds);
