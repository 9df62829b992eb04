#pragma once

class WizardDriver;

struct ListAddTimes {
    int paths;
    double programSeconds;  // "&Add files" with every path in one chooser pass, until painted
    double sortSeconds;     // one sort of the same paths with the list's comparison
};

// Fastest of `rounds` each. The driver starts and ends on the add-files page
// with an empty list.
ListAddTimes measureListAdd(WizardDriver& driver, int paths, int rounds);
