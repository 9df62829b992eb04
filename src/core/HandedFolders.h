#pragma once

#include "HandedOver.h"
#include "NotErasedList.h"

#include <string>
#include <vector>

// The folders handed over whose entries are listed: a run removes those it
// leaves empty. A folder is only ever removed once empty, so the worst a
// remembered folder can cost is an empty folder the user meant to keep; the
// list's changes below forget folders so that this does not happen either.
class HandedFolders {
public:
    void remember(std::vector<HandedOver::Tree> trees);
    // The user took `entries` off the list: each handed-over folder that
    // holds one of them stays as it is, with every folder under it.
    void keepTreesHolding(const std::vector<std::string>& entries);
    void forget();
    // Every remembered folder, for a run to remove once emptied; the run
    // takes them, so a later run does not try them again.
    std::vector<std::string> take();

private:
    std::vector<HandedOver::Tree> trees_;
};

// Removes each of `folders` that is empty, deepest first, so a folder
// emptied of its emptied subfolders goes too. Nothing is removed that holds
// anything; each folder left is returned with the system's reason, for the
// list of what the run did not erase.
std::vector<NotErasedList::Entry> removeEmptiedFolders(std::vector<std::string> folders);
