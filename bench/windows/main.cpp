// The Windows program's speed and scale, measured as the Linux program's are:
// the real Win32 window, each figure side by side with the bare work it
// stands on, in the same process. Prints a table, then one "windows: " line
// per target; exits 1 when a target is missed.
#include "EraseBench.h"
#include "FolderBench.h"
#include "ListBench.h"
#include "MemoryBench.h"
#include "PasteBench.h"
#include "Report.h"
#include "ScrollBench.h"
#include "WindowDriver.h"
#include "platform/Application.h"
#include "platform/Native.h"
#include "support/DisplaylessDesktop.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

namespace {

const std::string prefix = "windows: ";

void measureEraseRuns(WindowDriver& driver, Report& report)
{
    struct Size {
        int files;
        int rounds;
    };
    for (const Size size : {Size{10'000, 2}, Size{100'000, 1}}) {
        reportEraseRun(report, measureEraseRun(driver, size.files, size.rounds), prefix);
    }
    reportEraseRun(report, measureEraseRun(driver, 100'000, 1, 10'000), prefix);
}

void measureResponsiveness(WindowDriver& driver, Report& report)
{
    const int files = 100'000;
    const EventLoopGaps gaps = measureEventLoopGaps(driver, files, 1);
    reportEventLoopGap(report, files, gaps.longestSeconds,
                       milliseconds(gaps.longestWaitSeconds) + " waited, " + count(gaps.turns) + " turns", prefix);
}

void measureScrolling(WindowDriver& driver, Report& report)
{
    reportScrollGaps(report, measureScrollGaps(driver, 100'000, 1), prefix);
}

void measureLists(WindowDriver& driver, Report& report)
{
    struct Size {
        int paths;
        int rounds;
    };
    for (const Size size : {Size{10'000, 5}, Size{100'000, 3}, Size{1'000'000, 2}}) {
        const ListAddTimes times = measureListAdd(driver, size.paths, size.rounds);
        report.addRow({"add files vs one byte sort, user's locale", count(times.paths),
                       milliseconds(times.programSeconds), milliseconds(times.byteSortSeconds),
                       ratio(times.programSeconds, times.byteSortSeconds)});
        report.addTarget({prefix + "list in the user's locale against a byte sort, " + count(times.paths) + " paths",
                          times.programSeconds / times.byteSortSeconds, 2, "x", false, 3, "x"});
    }
}

void measurePastes(WindowDriver& driver, Report& report)
{
    const PasteTimes times = measurePaste(driver, 20'000, 3);
    report.addRow({"paste vs byte sort and existence checks", count(times.files), milliseconds(times.programSeconds),
                   milliseconds(times.baselineSeconds), ratio(times.programSeconds, times.baselineSeconds)});
    report.addTarget({prefix + "paste of 20000 files against a byte sort and one existence check each",
                      times.programSeconds / times.baselineSeconds, 2, "x", false, 5, "x"});
}

void measureFolders(WindowDriver& driver, Report& report)
{
    const int files = 100'000;
    reportFolderAdd(report, measureFolderAdd(driver, files, 1), prefix);
    reportFolderAddGap(report, files, measureFolderAddGap(driver, files), prefix);
}

void measureMemory(Report& report)
{
    for (const int entries : {100'000, 1'000'000})
        reportListMemory(report, measureListMemory(entries), prefix);
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        if (const auto status = runOnDisplaylessDesktop())
            return *status;
        platform::native::initialize(argv[0]);
        platform::Application.setTitle("Tolmerith");
        if (argc == 3 && std::strcmp(argv[1], memoryChildOption) == 0)
            return runMemoryChild(std::atoi(argv[2]));

        // Under Wine every file call goes through its server, so on a busy
        // machine this runs for many minutes: each row is shown as it comes.
        Report report({"measure", "N", "program", "baseline", "ratio"}, &std::cerr);
        WindowDriver driver;
        driver.toAddFilesPage();
        // "folder" alone measures the folder figures only, "erase" the erase runs.
        const bool eraseOnly = argc == 2 && std::strcmp(argv[1], eraseOnlyOption) == 0;
        const bool folderOnly = argc == 2 && std::strcmp(argv[1], folderOnlyOption) == 0;
        if (!eraseOnly && !folderOnly) {
            measureLists(driver, report);
            measurePastes(driver, report);
            measureMemory(report);
        }
        if (!folderOnly)
            measureEraseRuns(driver, report);
        if (!eraseOnly && !folderOnly) {
            measureResponsiveness(driver, report);
            measureScrolling(driver, report);
        }
        if (!eraseOnly)
            measureFolders(driver, report);
        report.print(std::cout);
        return report.allTargetsMet() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "benchmark failed: " << error.what() << '\n';
        return 2;
    }
}
