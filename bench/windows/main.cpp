// The Windows program's speed and scale, measured as the Linux program's are:
// the real Win32 window, each figure side by side with the bare work it
// stands on, in the same process. Where Wine's own drawing and message
// passing outweigh that work, the figure is held to a bare Win32 program
// showing the same thing instead. Prints a table, then one "windows: " line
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
#include <memory>
#include <string>

namespace {

const std::string prefix = "windows: ";

// The program's figure beside its bare counterpart's.
void addBareRow(Report& report, const std::string& measure, int size, double programSeconds, double bareSeconds)
{
    report.addRow({measure, count(size), milliseconds(programSeconds), milliseconds(bareSeconds),
                   ratio(programSeconds, bareSeconds)});
}

void addBareTarget(Report& report, const std::string& name, double programSeconds, double bareSeconds, double limit)
{
    report.addTarget({prefix + name, programSeconds / bareSeconds, 2, "x", false, limit, "x"});
}

void measureEraseRuns(WindowDriver& driver, Report& report)
{
    struct Size {
        int files;
        int rounds;
    };
    for (const Size size : {Size{10'000, 1}, Size{100'000, 1}}) {
        const EraseRunTimesWithWindow times = measureEraseRun(driver, size.files, size.rounds);
        reportEraseRun(report, times.loop, prefix);
        addBareRow(report, "erase run vs bare loop with a window", size.files, times.loop.programSeconds,
                   times.bareWithWindowSeconds);
        if (size.files == 100'000)
            addBareTarget(report, "erase run against a bare loop with a window, 100000 files",
                          times.loop.programSeconds, times.bareWithWindowSeconds, 1.15);
    }
    reportEraseRun(report, measureRefusingEraseRun(driver, 100'000, 1, 10'000), prefix);
}

void measureResponsiveness(WindowDriver& driver, Report& report)
{
    const int files = 100'000;
    const EventLoopGapTimes gaps = measureEventLoopGaps(driver, files, 1);
    const auto detail = [](const EventLoopGaps& run) {
        return milliseconds(run.longestWaitSeconds) + " waited, " + count(run.turns) + " turns";
    };
    addEventLoopGapRow(report, files, gaps.program.longestSeconds, detail(gaps.program));
    report.addRow({"longest gap between turns, bare loop with a window", count(files),
                   milliseconds(gaps.bare.longestSeconds), detail(gaps.bare), "-"});
    addBareTarget(report, "event loop gap against a bare loop with a window, 100000 files",
                  gaps.program.longestSeconds, gaps.bare.longestSeconds, 1.5);
}

void measureScrolling(WindowDriver& driver, BareListView& bare, Report& report)
{
    const ScrollTimes times = measureScrollGaps(driver, bare, 100'000, 1);
    addScrollGapsRow(report, times.program);
    addBareRow(report, "scroll, median page vs bare list view", times.program.files, times.program.medianSeconds,
               times.bare.medianSeconds);
    addBareRow(report, "scroll, longest page vs bare list view", times.program.files, times.program.longestSeconds,
               times.bare.longestSeconds);
    addBareTarget(report, "scroll, median page against a bare list view, 100000 files", times.program.medianSeconds,
                  times.bare.medianSeconds, 1.1);
    addBareTarget(report, "scroll, longest page against a bare list view, 100000 files", times.program.longestSeconds,
                  times.bare.longestSeconds, 1.5);
}

void measureLists(WindowDriver& driver, BareListView& bare, Report& report)
{
    struct Size {
        int paths;
        int rounds;
    };
    for (const Size size : {Size{10'000, 5}, Size{100'000, 3}, Size{1'000'000, 2}}) {
        const ListAddTimes times = measureListAdd(driver, bare, size.paths, size.rounds);
        report.addRow({"add files vs one byte sort, user's locale", count(times.paths),
                       milliseconds(times.programSeconds), milliseconds(times.byteSortSeconds),
                       ratio(times.programSeconds, times.byteSortSeconds)});
        addBareRow(report, "add files vs a bare list view", times.paths, times.programSeconds, times.bareSeconds);
        // Under Wine a window's drawing alone costs several byte sorts of
        // 10,000 paths: the list is held to a bare list view there.
        if (times.paths > 10'000)
            report.addTarget({prefix + "list in the user's locale against a byte sort, " + count(times.paths) +
                                  " paths",
                              times.programSeconds / times.byteSortSeconds, 2, "x", false, 3, "x"});
        if (times.paths < 1'000'000)
            addBareTarget(report, "list add against a bare list view, " + count(times.paths) + " paths",
                          times.programSeconds, times.bareSeconds, 1.25);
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
        if (eraseOnly) {
            measureEraseRuns(driver, report);
        } else if (!folderOnly) {
            const std::unique_ptr<BareListView> bareList = bareListLikeProgram(driver);
            measureLists(driver, *bareList, report);
            measurePastes(driver, report);
            measureMemory(report);
            measureEraseRuns(driver, report);
            measureResponsiveness(driver, report);
            measureScrolling(driver, *bareList, report);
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
