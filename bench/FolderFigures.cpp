#include "FolderFigures.h"

void reportFolderAdd(Report& report, const FolderAddTimes& times, const std::string& system)
{
    report.addRow({"add of a folder vs bare walk", count(times.files), milliseconds(times.programSeconds),
                   milliseconds(times.bareSeconds), ratio(times.programSeconds, times.bareSeconds)});
    report.addTarget({system + "add of a folder of " + std::to_string(times.files) + " files against a bare walk",
                      times.programSeconds / times.bareSeconds, 2, "x", false, 2, "x"});
}

void reportFolderAddGap(Report& report, int files, double longestSeconds, const std::string& system)
{
    report.addRow({"longest gap between event loop turns, adding a folder", count(files), milliseconds(longestSeconds),
                   "-", "-"});
    report.addTarget({system + "event loop gap, adding a folder of " + std::to_string(files) + " files",
                      longestSeconds * 1000, 2, " ms longest", true, 50, " ms"});
}
