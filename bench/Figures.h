#pragma once

#include "Measure.h"
#include "Report.h"

#include <string>
#include <vector>

// What both systems' benchmarks measure alike, and how each figure goes into
// the report. `system` begins the name of each target line: "" for the
// Linux program, "windows: " for the Windows one.

struct EraseRunTimes {
    int files;
    double programSeconds;  // the erase run of the real window
    double bareSeconds;     // the same system calls in a bare loop
    // Files among them that the erase refuses (read-only), the failure
    // message silenced at the first: each one listed, none shown.
    int refused = 0;
};

// The benchmark's one argument: measure the erase runs alone, in a fraction
// of the whole's time.
inline const char* const eraseOnlyOption = "erase";

// Every `refusedEvery`-th file of an erase run is read-only; 0: none.
int refusedEvery(int files, int refused);

struct ScrollGaps {
    int files;
    int pages;              // page steps from the top of the list to its end
    double longestSeconds;  // the longest stretch between two event loop turns
    double meanSeconds;     // the mean stretch: one page scrolled and drawn
};

struct ListMemory {
    int entries;
    double bytesPerEntry;  // growth of peak resident memory beyond the path text
};

// Keeps in `fastest` the shortest stretch each page took in any round so far;
// the first round is taken whole. Throws when a round took another number of
// pages than the ones before.
void keepFastestPages(std::vector<BenchClock::duration>& fastest, const std::vector<BenchClock::duration>& round);
ScrollGaps scrollGapsOf(int files, const std::vector<BenchClock::duration>& pages);

void reportEraseRun(Report& report, const EraseRunTimes& times, const std::string& system);
void reportScrollGaps(Report& report, const ScrollGaps& gaps, const std::string& system);
void reportEventLoopGap(Report& report, int files, double longestSeconds, const std::string& detail,
                        const std::string& system);
void reportListMemory(Report& report, const ListMemory& memory, const std::string& system);
