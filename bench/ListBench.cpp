/*
 * Times one add of generated paths to the window's list against two sorts of them, every side
 * starting from the same unsorted paths in every round.
 */
#include "ListBench.h"

#include "ChooserPaths.h"
#include "Measure.h"
#include "WizardDriver.h"
#include "platform/Native.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>

namespace {

double timeProgramAdd(WizardDriver& driver, const std::vector<std::string>& paths)
{
    // Copied before the clock starts, since the add is handed its vector by move and the original
    // has to serve every round.
    std::vector<std::string> chosen = paths;
    const double seconds = secondsTaken([&] {
        driver.addFiles(std::move(chosen));
        // Handles pending events, paint requests among them, inside the timed stretch.
        QCoreApplication::processEvents();
    });
    driver.expectNoMessage();
    if (static_cast<std::size_t>(driver.form().fileList().count()) != paths.size())
        throw std::runtime_error("the list did not take every path");
    driver.clearList();
    return seconds;
}

double timeSort(const std::vector<std::string>& paths)
{
    std::vector<std::string> sorted = paths;
    return secondsTaken([&] {
        std::sort(sorted.begin(), sorted.end(), [](const std::string& left, const std::string& right) {
            return platform::native::compareListText(left.c_str(), right.c_str()) < 0;
        });
    });
}

}  // namespace

ListAddTimes measureListAdd(WizardDriver& driver, int paths, int rounds)
{
    const std::vector<std::string> chosen = chooserPaths(listFolder, paths);
    // A side's position in this list is its number in the ratios below: 0 the add, 1 the sort with
    // the list's comparison, 2 the byte sort.
    const Rounds times = measureRounds(rounds, {[&] { return timeProgramAdd(driver, chosen); },
                                                [&] { return timeSort(chosen); },
                                                [&] { return timeByteSort(chosen); }});
    return {paths, pairedRatio(times, 0, 1), pairedRatio(times, 0, 2)};
}
