/*
 * Turns one FolderTimes into two rows and two target lines: the add is judged as a ratio to the
 * bare walk, the gap as an absolute time in milliseconds.
 */
#include "FolderFigures.h"

void reportFolder(Report& report, const FolderTimes& times, const std::string& system)
{
    report.addRow({"add of a folder vs bare walk", count(times.files), milliseconds(times.add.programSeconds),
                   milliseconds(times.add.baselineSeconds), ratio(times.add)});
    report.addTarget(pairedTarget(system + "add of a folder of " + count(times.files) + " files against a bare walk",
                                  times.add, "x", 2));
    // The gap has no counterpart to compare with, so the last two columns hold dashes.
    report.addRow({"longest gap between event loop turns, adding a folder", count(times.files),
                   milliseconds(times.longestGapSeconds), "-", "-"});
    report.addTarget({system + "event loop gap, adding a folder of " + count(times.files) + " files",
                      times.longestGapSeconds * 1000, 2, " ms longest", true, 50, " ms"});
}
