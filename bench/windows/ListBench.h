#pragma once

#include <string>

class WindowDriver;

// Where the paths of a measured pass are, as the chooser gives them.
inline const std::string listFolder = "C:\\Users\\user\\Documents\\Quarterly reports\\";

struct ListAddTimes {
    int paths;
    double programSeconds;   // "&Add files" with every path in one chooser pass, until drawn
    double byteSortSeconds;  // one sort of the same paths in byte order
};

// Fastest of `rounds` each, the two measured by turns. The driver starts and
// ends on the add-files page with an empty list.
ListAddTimes measureListAdd(WindowDriver& driver, int paths, int rounds);
