#pragma once

#include "FolderFigures.h"
#include "support/ScratchFolder.h"

#include <string>

class WindowDriver;

// A folder of `files` empty files, a thousand to each of its subfolders,
// gone with the object. Dropping and walking leave the files as they were,
// so one folder serves every figure taken of it.
class FolderOfFiles {
public:
    explicit FolderOfFiles(int files);

    std::string path() const;
    int files() const { return files_; }

private:
    ScratchFolder scratch_;
    int files_;
};

// The folder dropped on the window's list, against a FindFirstFileExW walk of
// it in the same process, alternating, `rounds` pairs (leastPairs at least);
// then the longest the window's message loop went without a turn while
// taking the same folder once more. The driver starts and ends on the
// add-files page with an empty list.
FolderTimes measureFolder(WindowDriver& driver, const FolderOfFiles& folder, int rounds);
