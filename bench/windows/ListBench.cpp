#include "ListBench.h"

#include "ChooserPaths.h"
#include "Measure.h"
#include "WindowDriver.h"
#include "platform/Native.h"

#include <algorithm>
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

// The paths as listed, in UTF-8, put in the cheapest order there is and
// counted; the view asks for the rows it draws. The paths name nothing, so
// the details are blank, as the program's are.
double timeBareAdd(BareListView& bare, const std::vector<std::string>& paths)
{
    std::vector<std::string> rows = paths;
    bare.show();
    const double seconds = secondsTaken([&] {
        std::sort(rows.begin(), rows.end());
        bare.setRows(std::move(rows));
        platform::native::processMessages();
    });
    bare.setRows({});
    bare.hide();
    return seconds;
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

ListAddTimes measureListAdd(WindowDriver& driver, BareListView& bare, int paths, int rounds)
{
    const std::vector<std::string> chosen = chooserPaths(listFolder, paths);
    const Rounds times = measureRounds(rounds, {[&] { return timeProgramAdd(driver, chosen); },
                                                [&] { return timeByteSort(chosen); },
                                                [&] { return timeBareAdd(bare, chosen); }});
    return {paths, pairedRatio(times, 0, 1), pairedRatio(times, 0, 2)};
}
