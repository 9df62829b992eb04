#pragma once

#include <string>

class WizardDriver;

// Where the paths of a measured pass are, as the chooser gives them.
inline const std::string listFolder = "/home/user/Documents/Quarterly reports/";

struct ListAddTimes {
    int paths;
    double programSeconds;   // "&Add files" with every path in one chooser pass, until painted
    double sortSeconds;      // one sort of the same paths with the list's comparison
    double byteSortSeconds;  // one sort of the same paths in byte order
};

// Fastest of `rounds` each, the three measured by turns. The driver starts
// and ends on the add-files page with an empty list.
ListAddTimes measureListAdd(WizardDriver& driver, int paths, int rounds);
