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
#include "PassGapBench.h"
#include "PasteBench.h"
#include "Report.h"
#include "ScrollBench.h"
#include "StartWaitBench.h"
#include "WindowDriver.h"
#include "platform/Application.h"
#include "platform/Native.h"
#include "support/DisplaylessDesktop.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

namespace {

const std::string prefix = "windows: ";
// A longest figure (a page, another program's wait) is the one moment in
// thousands that met whatever else the machine did: its pairs spread
// widely, and seven steady their median.
constexpr int longestFigurePairs = 7;

// The program's figure beside its bare counterpart's.
void addBareRow(Report& report, const std::string& measure, int size, const PairedRatio& paired)
{
    report.addRow({measure, count(size), milliseconds(paired.programSeconds), milliseconds(paired.baselineSeconds),
                   ratio(paired)});
}

void addBareTarget(Report& report, const std::string& name, const PairedRatio& paired, double limit)
{
    report.addTarget(pairedTarget(prefix + name, paired, "x", limit));
}

void measureEraseRuns(WindowDriver& driver, Report& report)
{
    const int files = sized(erasedFiles);
    const EraseRunTimesWithWindow times = measureEraseRun(driver, files, leastPairs);
    reportEraseRun(report, times.loop, prefix);
    addBareRow(report, "erase run vs bare loop with a window", files, times.againstWindow);
    addBareTarget(report, "erase run against a bare loop with a window, " + count(files) + " files",
                  times.againstWindow, 1.15);
    reportEraseRun(report, measureRefusingEraseRun(driver, files, leastPairs, sized(refusedFiles)), prefix);
}

void measureResponsiveness(WindowDriver& driver, Report& report)
{
    const int files = sized(erasedFiles);
    const EventLoopGapTimes gaps = measureEventLoopGaps(driver, files, leastPairs);
    const auto detail = [](const EventLoopGaps& run) {
        return milliseconds(run.longestWaitSeconds) + " waited, " + count(run.turns) + " turns";
    };
    report.addRow({"longest gap between event loop turns", count(files), milliseconds(gaps.program.longestSeconds),
                   detail(gaps.program), ratio(gaps.longest)});
    report.addRow({"longest gap between turns, bare loop with a window", count(files),
                   milliseconds(gaps.bare.longestSeconds), detail(gaps.bare), "-"});
    addBareTarget(report, "event loop gap against a bare loop with a window, " + count(files) + " files",
                  gaps.longest, 1.5);
    reportPassGaps(report, measurePassGaps(driver, sized(1'000'000), leastPairs), prefix);
}

void measureScrolling(WindowDriver& driver, BareListView& bare, Report& report)
{
    const ScrollTimes times = measureScrollGaps(driver, bare, sized(100'000), longestFigurePairs);
    const int files = times.program.files;
    addScrollGapsRow(report, times.program);
    addBareRow(report, "scroll, median page vs bare list view", files, times.medianPage);
    addBareRow(report, "scroll, longest page vs bare list view", files, times.longestPage);
    addBareTarget(report, "scroll, median page against a bare list view, " + count(files) + " files",
                  times.medianPage, 1.1);
    addBareTarget(report, "scroll, longest page against a bare list view, " + count(files) + " files",
                  times.longestPage, 1.5);
}

void measureLists(WindowDriver& driver, BareListView& bare, Report& report)
{
    struct Size {
        int paths;
        int rounds;
    };
    for (const Size size : {Size{10'000, 5}, Size{100'000, 5}, Size{1'000'000, 3}}) {
        // The bare list view's sort keys take seconds for a million paths,
        // where the add is held to a byte sort alone.
        const bool inUserLocale = size.paths < 1'000'000;
        const ListAddTimes times = measureListAdd(driver, bare, sized(size.paths), size.rounds, inUserLocale);
        addBareRow(report, "add files vs one byte sort, user's locale", times.paths, times.againstByteSort);
        if (times.againstBare)
            addBareRow(report, "add files vs a bare list view, user's locale", times.paths, *times.againstBare);
        addBareRow(report, "add files vs a bare list view, byte order", times.paths, times.againstByteSortedBare);
        // Under Wine a window's drawing alone costs several byte sorts of
        // 10,000 paths: the list is held to a bare list view there.
        if (size.paths > 10'000)
            addBareTarget(report, "list in the user's locale against a byte sort, " + count(times.paths) + " paths",
                          times.againstByteSort, 3);
        if (times.againstBare)
            addBareTarget(report,
                          "list add against a bare list view sorting in the user's locale, " +
                              count(times.paths) + " paths",
                          *times.againstBare, 1.25);
    }
}

void measurePastes(WindowDriver& driver, Report& report)
{
    const PasteTimes times = measurePaste(driver, sized(20'000), leastPairs);
    addBareRow(report, "paste vs byte sort and existence checks", times.files, times.paste);
    addBareTarget(report,
                  "paste of " + count(times.files) + " files against a byte sort and one existence check each",
                  times.paste, 5);
}

void measureFolders(WindowDriver& driver, Report& report)
{
    const FolderOfFiles folder(sized(100'000));
    // The bare walk's time moves with the state of the system's caches: five
    // pairs rather than three.
    reportFolder(report, measureFolder(driver, folder, 5), prefix);
    // Seen from another program, which the window's own turns do not show:
    // a start's pass runs before the loop does, and a handed-over one inside
    // the message that brought it.
    const StartWaits waits = measureStartWaits(driver, folder.path(), folder.files(), longestFigurePairs);
    const std::string files = count(waits.files);
    addBareRow(report, "another program's longest wait, handed over vs bare window", waits.files,
               waits.handOverAgainstBare);
    addBareRow(report, "another program's longest wait, command line vs bare window", waits.files,
               waits.commandLineAgainstBare);
    // For reference: one file handed over walks nothing, so its wait is the
    // message's own, and the folder's is held to the bare window's.
    addBareRow(report, "another program's longest wait, handed over vs one file", waits.files,
               waits.handOverAgainstOneFile);
    addBareTarget(report, "another program's wait, a folder of " + files + " files handed over against a bare window",
                  waits.handOverAgainstBare, 1.5);
    addBareTarget(report,
                  "another program's wait, a folder of " + files + " files on the command line against a bare window",
                  waits.commandLineAgainstBare, 1.5);
}

void measureMemory(Report& report)
{
    for (const int entries : {100'000, 1'000'000})
        reportListMemory(report, measureListMemory(sized(entries)), prefix);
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

        const BenchChoice choice = benchChoice(argc, argv);
        // Under Wine every file call goes through its server, so on a busy
        // machine this runs for many minutes: each row is shown as it comes.
        Report report({"measure", "N", "program", "baseline", "ratio [pairs]"}, &std::cerr);
        WindowDriver driver;
        driver.toAddFilesPage();
        // The bare list view is made only for the parts that hold the list to it.
        std::unique_ptr<BareListView> bareList;
        if (choice.chosen("list") || choice.chosen("scroll"))
            bareList = bareListLikeProgram(driver);
        // In this order, named as in benchParts.
        const std::pair<const char*, std::function<void()>> parts[] = {
            {"list", [&] { measureLists(driver, *bareList, report); }},
            {"paste", [&] { measurePastes(driver, report); }},
            {"memory", [&] { measureMemory(report); }},
            {"erase", [&] { measureEraseRuns(driver, report); }},
            {"gap", [&] { measureResponsiveness(driver, report); }},
            {"scroll", [&] { measureScrolling(driver, *bareList, report); }},
            {"folder", [&] { measureFolders(driver, report); }},
        };
        for (const auto& [name, measure] : parts)
            if (choice.chosen(name))
                measurePart(report, name, measure);
        report.print(std::cout);
        return report.allTargetsMet() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "benchmark failed: " << error.what() << '\n';
        return 2;
    }
}
