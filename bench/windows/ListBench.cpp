#include "ListBench.h"

#include "ChooserPaths.h"
#include "Measure.h"
#include "WindowDriver.h"
#include "platform/Native.h"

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

}  // namespace

ListAddTimes measureListAdd(WindowDriver& driver, int paths, int rounds)
{
    const std::vector<std::string> chosen = chooserPaths(listFolder, paths);
    const SideBySide times = sideBySide(
        rounds, [&] { return timeProgramAdd(driver, chosen); }, [&] { return timeByteSort(chosen); });
    return {paths, times.programSeconds, times.baselineSeconds};
}
