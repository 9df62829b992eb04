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
    // The erase run of the real window against the same system calls in a
    // bare loop.
    PairedRatio run;
    // Files among them that the erase refuses (read-only), the failure
    // message silenced at the first: each one listed, none shown.
    int refused = 0;
};

// The parts of the benchmark, by the names that run them alone, the same on
// both systems; a part one system has no figure for is named there too.
struct BenchPart {
    const char* name;
    const char* what;
};
inline constexpr BenchPart benchParts[] = {
    {"erase", "erase runs against the bare loop, with and without refused files"},
    {"gap", "the longest gap between event loop turns during an erase run and a pass of a million paths"},
    {"scroll", "scrolling a list of real files page by page"},
    {"list", "adding chooser passes to the list against sorts and a bare list view"},
    {"paste", "pasting files copied as Explorer copies them (Windows only)"},
    {"folder", "adding a folder of files, and the event loop gap meanwhile"},
    {"memory", "the list's memory per entry beyond its path text"},
};

// Which parts the arguments name, every part when they name none; throws,
// naming the parts there are, on a name that is none of them.
// "--small" among the arguments divides every count by smallDivisor: it
// checks that the benchmark runs, in a fraction of the time, and its
// figures are no measurement.
struct BenchChoice {
    bool chosen(const char* part) const;
    std::vector<std::string> parts;  // empty: all
};
BenchChoice benchChoice(int argc, char** argv);

inline constexpr int smallDivisor = 20;
// `count` as this run measures it: divided when "--small" was given.
int sized(int count);

// The erase runs' size, and how many of them are refused in the run that
// refuses some. An erase's cost is per file and is measured in pairs with
// the bare loop, so its ratio is the same at this size as at 100,000, in a
// fifth of the time (under wine a run of 100,000 files takes a minute).
inline constexpr int erasedFiles = 20'000;
inline constexpr int refusedFiles = erasedFiles / 10;

// Every `refusedEvery`-th file of an erase run is read-only; 0: none.
int refusedEvery(int files, int refused);

// How many pages of a long list a scroll steps through: the same pages each
// time, spread evenly from the list's top to its end. Every page of a list
// of 100,000 files would be thousands of steps, and no page's work depends
// on where in the list it is.
inline constexpr int scrollSamplePages = 250;

// The top row of sample page `sample` of `scrollSamplePages`, for a list
// whose top row goes from 0 to `lastTop`.
int sampleTop(int sample, int lastTop);

struct ScrollGaps {
    int files;
    int pages;              // page steps timed
    double longestSeconds;  // the longest stretch between two event loop turns
    double meanSeconds;     // the mean stretch: one page scrolled and drawn
    double medianSeconds;   // the typical page, which no stall of the machine moves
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
// The row alone, for a system whose targets for it are its own; the
// report functions add the Linux program's targets.
void addScrollGapsRow(Report& report, const ScrollGaps& gaps);
void reportScrollGaps(Report& report, const ScrollGaps& gaps);
void reportEventLoopGap(Report& report, int files, double longestSeconds, const std::string& detail);
void reportListMemory(Report& report, const ListMemory& memory, const std::string& system);
