// Speed and scale of the erase run and the file list: the real window on the
// offscreen platform, each figure measured side by side with the bare work it
// stands on. Prints a table, then one line per target; exits 1 when a target
// is missed.
#include "EraseRunBench.h"
#include "FolderBench.h"
#include "ListBench.h"
#include "MemoryBench.h"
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
    struct Size {
        int files;
        int rounds;
    };
    for (const Size size : {Size{10'000, 5}, Size{100'000, 3}}) {
        reportEraseRun(report, measureEraseRun(driver, size.files, size.rounds), "");
    }
    reportEraseRun(report, measureEraseRun(driver, 100'000, 3, 10'000), "");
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
            const ListAddTimes times = measureListAdd(driver, size.paths, size.rounds);
            report.addRow({"add files vs one sort, " + locale, count(times.paths),
                           milliseconds(times.programSeconds), milliseconds(times.sortSeconds),
                           ratio(times.programSeconds, times.sortSeconds)});
            report.addRow({"add files vs one byte sort, " + locale, count(times.paths),
                           milliseconds(times.programSeconds), milliseconds(times.byteSortSeconds),
                           ratio(times.programSeconds, times.byteSortSeconds)});
            report.addTarget({"list in " + locale + ", " + count(times.paths) + " paths",
                              times.programSeconds / times.sortSeconds, 2, "x one sort", false, 2, "x"});
            // A language order costs more than bytes, but the list may not
            // make the user wait much longer for it.
            if (locale != "C")
                report.addTarget({"list in " + locale + " against a byte sort, " + count(times.paths) + " paths",
                                  times.programSeconds / times.byteSortSeconds, 2, "x", false, 3, "x"});
        }
    }
}

void measureMemory(Report& report)
{
    for (const int entries : {100'000, 1'000'000})
        reportListMemory(report, measureListMemory(entries), "");
}

void measureResponsiveness(WizardDriver& driver, Report& report)
{
    const int files = 100'000;
    const EventLoopGaps gaps = measureEventLoopGaps(driver, files, 3);
    reportEventLoopGap(report, files, gaps.longestSeconds, milliseconds(gaps.longestCpuSeconds) + " on CPU");
}

void measureScrolling(WizardDriver& driver, Report& report)
{
    reportScrollGaps(report, measureScrollGaps(driver, 100'000, 3));
}

void measureFolders(WizardDriver& driver, Report& report)
{
    const int files = 100'000;
    reportFolderAdd(report, measureFolderAdd(driver, files, 3), "");
    reportFolderAddGap(report, files, measureFolderAddGap(driver, files, 3), "");
}

using Figure = void (*)(WizardDriver&, Report&);
struct NamedFigure {
    const char* name;
    Figure measure;
};
// In the order they run; the arguments, when there are any, pick some by name.
const NamedFigure figures[] = {
    {eraseOnlyOption, measureEraseRuns},   {"gap", measureResponsiveness}, {"scroll", measureScrolling},
    {"list", measureLists},        {"folder", measureFolders},
    {"memory", [](WizardDriver&, Report& report) { measureMemory(report); }},
};

bool chosen(const char* figure, int argc, char** argv)
{
    return argc < 2 || std::any_of(argv + 1, argv + argc, [figure](const char* name) { return std::strcmp(name, figure) == 0; });
}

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

        Report report({"measure", "N", "program", "baseline", "ratio"});
        WizardDriver driver;
        driver.toAddFilesPage();
        for (const NamedFigure& figure : figures)
            if (chosen(figure.name, argc, argv))
                figure.measure(driver, report);
        report.print(std::cout);
        return report.allTargetsMet() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "benchmark failed: " << error.what() << '\n';
        return 2;
    }
}
