#pragma once

#include "BareListView.h"
#include "Measure.h"

#include <memory>
#include <string>

class WindowDriver;

// Where the paths of a measured pass are, as the chooser gives them.
inline const std::string listFolder = "C:\\Users\\user\\Documents\\Quarterly reports\\";

// "&Add files" with every path in one chooser pass, until drawn, against
// one sort of the same paths in byte order, and against the bare list view:
// the paths sorted in byte order, counted and drawn.
struct ListAddTimes {
    int paths;
    PairedRatio againstByteSort;
    PairedRatio againstBare;
};

// A bare list view like the program's while it holds more rows than it
// shows, its vertical scroll bar beside the columns. The driver starts and
// ends on the add-files page with an empty list.
std::unique_ptr<BareListView> bareListLikeProgram(WindowDriver& driver);

// `rounds` rounds (leastPairs at least), the three measured by turns. The driver starts
// and ends on the add-files page with an empty list.
ListAddTimes measureListAdd(WindowDriver& driver, BareListView& bare, int paths, int rounds);
