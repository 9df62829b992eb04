// Speed and scale of the erase run and the file list: the real window on the
// offscreen platform, each figure measured side by side with the bare work it
// stands on. Prints a table, then one line per target; exits 1 when a target
// is missed.
#include "EraseRunBench.h"
#include "FolderBench.h"
#include "ListBench.h"
#include "MemoryBench.h"
#include "PassGapBench.h"
#include "Report.h"
#include "ScrollBench.h"
#include "WizardDriver.h"
#include "platform/Application.h"
#include "support/CollationLocale.h"

#include <QApplication>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

void measureEraseRuns(WizardDriver& driver, Report& report)
{
    reportEraseRun(report, measureEraseRun(driver, sized(erasedFiles), leastPairs), "");
    reportEraseRun(report, measureEraseRun(driver, sized(erasedFiles), leastPairs, sized(refusedFiles)), "");
}

// The list is measured in plain byte order, where comparing costs least and
// so the list's own work weighs most, and in the user's language order when
// the environment sets one.
std::vector<std::string> listLocales()
{
    std::vector<std::string> locales{"C"};
    const std::string own = std::setlocale(LC_COLLATE, nullptr);
    if (own != "C" && own != "POSIX" && own.rfind("C.", 0) != 0)
        locales.push_back(own);
    return locales;
}

void measureLists(WizardDriver& driver, Report& report)
{
    struct Size {
        int paths;
        int rounds;
    };
    for (const std::string& locale : listLocales()) {
        const CollationLocale collation(locale.c_str());
        if (!collation.active())
            throw std::runtime_error("the " + locale + " locale is not installed");
        for (const Size size : {Size{10'000, 5}, Size{100'000, 3}, Size{1'000'000, 3}}) {
            const ListAddTimes times = measureListAdd(driver, sized(size.paths), size.rounds);
            report.addRow({"add files vs one sort, " + locale, count(times.paths),
                           milliseconds(times.againstSort.programSeconds),
                           milliseconds(times.againstSort.baselineSeconds), ratio(times.againstSort)});
            report.addRow({"add files vs one byte sort, " + locale, count(times.paths),
                           milliseconds(times.againstByteSort.programSeconds),
                           milliseconds(times.againstByteSort.baselineSeconds), ratio(times.againstByteSort)});
            report.addTarget(pairedTarget("list in " + locale + ", " + count(times.paths) + " paths",
                                          times.againstSort, "x one sort", 2));
            // A language order costs more than bytes, but the list may not
            // make the user wait much longer for it.
            if (locale != "C")
                report.addTarget(pairedTarget("list in " + locale + " against a byte sort, " + count(times.paths) +
                                                  " paths",
                                              times.againstByteSort, "x", 3));
        }
    }
}

void measureMemory(Report& report)
{
    for (const int entries : {100'000, 1'000'000})
        reportListMemory(report, measureListMemory(sized(entries)), "");
}

void measureResponsiveness(WizardDriver& driver, Report& report)
{
    const int files = sized(erasedFiles);
    const EventLoopGaps gaps = measureEventLoopGaps(driver, files, leastPairs);
    reportEventLoopGap(report, files, gaps.longestSeconds, milliseconds(gaps.longestCpuSeconds) + " on CPU");
    reportPassGaps(report, measurePassGaps(driver, sized(1'000'000), 3), "");
}

void measureScrolling(WizardDriver& driver, Report& report)
{
    reportScrollGaps(report, measureScrollGaps(driver, sized(100'000), 3));
}

void measureFolders(WizardDriver& driver, Report& report)
{
    reportFolder(report, measureFolder(driver, sized(100'000), 3), "");
}

using Figure = void (*)(WizardDriver&, Report&);
struct NamedFigure {
    const char* name;
    Figure measure;
};
// In the order they run, named as in benchParts; the Linux program has no
// paste figure of its own.
const NamedFigure figures[] = {
    {"erase", measureEraseRuns}, {"gap", measureResponsiveness}, {"scroll", measureScrolling},
    {"list", measureLists},      {"folder", measureFolders},
    {"memory", [](WizardDriver&, Report& report) { measureMemory(report); }},
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);
    platform::Application.setTitle("Tolmerith");

    try {
        if (argc == 3 && std::strcmp(argv[1], memoryChildOption) == 0)
            return runMemoryChild(std::atoi(argv[2]));

        const BenchChoice choice = benchChoice(argc, argv);
        Report report({"measure", "N", "program", "baseline", "ratio [pairs]"});
        WizardDriver driver;
        driver.toAddFilesPage();
        for (const NamedFigure& figure : figures)
            if (choice.chosen(figure.name))
                measurePart(report, figure.name, [&] { figure.measure(driver, report); });
        if (choice.chosen("paste"))
            std::cout << "paste: measured on Windows only\n\n";
        report.print(std::cout);
        return report.allTargetsMet() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "benchmark failed: " << error.what() << '\n';
        return 2;
    }
}
