#pragma once

#include "BareListView.h"
#include "Measure.h"

#include <memory>
#include <optional>
#include <string>

class WindowDriver;

// Where the paths of a measured pass are, as the chooser gives them.
inline const std::string listFolder = "C:\\Users\\user\\Documents\\Quarterly reports\\";

// "&Add files" with every path in one chooser pass, until drawn, against
// one sort of the same paths in byte order, and against the bare list view
// shown with the paths sorted in byte order, the cheapest there is, and in
// the user's locale by the system's sort keys, the same job as the
// program's. Each way the view is told the count and drawn.
struct ListAddTimes {
    int paths;
    PairedRatio againstByteSort;
    PairedRatio againstByteSortedBare;
    std::optional<PairedRatio> againstBare;  // sorting in the user's locale, where measured
};

// A bare list view like the program's while it holds more rows than it
// shows, its vertical scroll bar beside the columns. The driver starts and
// ends on the add-files page with an empty list.
std::unique_ptr<BareListView> bareListLikeProgram(WindowDriver& driver);

// `rounds` rounds (leastPairs at least), every side measured by turns. The
// bare list view sorts in the user's locale too where `inUserLocale` (its
// sort keys take seconds for a million paths), after a check that its order
// is the program's. The driver starts and ends on the add-files page with an
// empty list.
ListAddTimes measureListAdd(WindowDriver& driver, BareListView& bare, int paths, int rounds, bool inUserLocale);
