#include "ListBench.h"

#include "ChooserPaths.h"
#include "Measure.h"
#include "UserLocaleSort.h"
#include "WindowDriver.h"
#include "platform/Native.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

double timeProgramAdd(WindowDriver& driver, const std::vector<std::string>& paths)
{
    std::vector<std::string> chosen = paths;
    const double seconds = secondsTaken([&] {
        driver.addFiles(std::move(chosen));
        platform::native::processMessages();
    });
    driver.expectListed(paths.size());
    driver.clearList();
    return seconds;
}

using Sorted = std::function<std::vector<std::string>(std::vector<std::string>)>;

// The paths as listed, in UTF-8, put in order by `sorted` and counted; the
// view asks for the rows it draws. The paths name nothing, so the details
// are blank, as the program's are.
double timeBareAdd(BareListView& bare, const std::vector<std::string>& paths, const Sorted& sorted)
{
    std::vector<std::string> rows = paths;
    bare.show();
    const double seconds = secondsTaken([&] {
        bare.setRows(sorted(std::move(rows)));
        platform::native::processMessages();
    });
    bare.setRows({});
    bare.hide();
    return seconds;
}

std::vector<std::string> sortedInBytes(std::vector<std::string> paths)
{
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Unless the two put the paths in the same order, the bare view would be
// doing another job than the program.
void expectProgramOrder(WindowDriver& driver, const std::vector<std::string>& paths)
{
    driver.addFiles(paths);
    platform::native::processMessages();
    const bool same = driver.listed() == sortedInUserLocale(paths);
    driver.clearList();
    if (!same)
        throw std::runtime_error("the system's sort keys put the paths in another order than the program's list");
}

}  // namespace

std::unique_ptr<BareListView> bareListLikeProgram(WindowDriver& driver)
{
    driver.addFiles(chooserPaths(listFolder, 1000));
    platform::native::processMessages();
    auto bare = std::make_unique<BareListView>(driver.listView());
    driver.clearList();
    return bare;
}

ListAddTimes measureListAdd(WindowDriver& driver, BareListView& bare, int paths, int rounds, bool inUserLocale)
{
    const std::vector<std::string> chosen = chooserPaths(listFolder, paths);
    std::vector<std::function<double()>> sides = {[&] { return timeProgramAdd(driver, chosen); },
                                                  [&] { return timeByteSort(chosen); },
                                                  [&] { return timeBareAdd(bare, chosen, sortedInBytes); }};
    if (inUserLocale) {
        expectProgramOrder(driver, chosen);
        sides.push_back([&] { return timeBareAdd(bare, chosen, sortedInUserLocale); });
    }
    const Rounds times = measureRounds(rounds, sides);
    ListAddTimes measured{paths, pairedRatio(times, 0, 1), pairedRatio(times, 0, 2), std::nullopt};
    if (inUserLocale)
        measured.againstBare = pairedRatio(times, 0, 3);
    return measured;
}
