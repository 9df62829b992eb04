#pragma once

#include <functional>
#include <string>
#include <vector>

// What a drop, a paste or a start hands the program, once each folder in it
// has become the entries under it.
struct HandedOver {
    // To list as one pass of the chooser: the files given, and every entry
    // under each folder given that is not a folder itself.
    std::vector<std::string> files;
    // Each folder given and walked, with every folder walked under it: the
    // folders a run may remove once it has emptied them.
    struct Tree {
        std::string root;
        std::vector<std::string> folders;
    };
    std::vector<Tree> trees;
    // A line for each folder left out: refused, or not readable.
    std::vector<std::string> leftOut;
};

// Walks the folders among `paths` and keeps the names of files as they are;
// names of nothing are left out, as the chooser never gives them. `goOn` is
// asked between entries; once it says no, what was found so far is returned
// and the rest is not walked.
HandedOver takeHandedOver(const std::vector<std::string>& paths, const std::function<bool()>& goOn);
