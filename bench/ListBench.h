#pragma once

#include "Measure.h"

#include <string>

class WizardDriver;

// Where the paths of a measured pass are, as the chooser gives them.
inline const std::string listFolder = "/home/user/Documents/Quarterly reports/";

// "&Add files" with every path in one chooser pass, until painted, against
// one sort of the same paths with the list's comparison and one in byte
// order.
struct ListAddTimes {
    int paths;
    PairedRatio againstSort;
    PairedRatio againstByteSort;
};

// `rounds` rounds (leastPairs at least), the three measured by turns. The driver starts
// and ends on the add-files page with an empty list.
ListAddTimes measureListAdd(WizardDriver& driver, int paths, int rounds);
