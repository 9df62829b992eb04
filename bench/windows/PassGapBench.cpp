#include "PassGapBench.h"

#include "ChooserPaths.h"
#include "ListBench.h"
#include "Measure.h"
#include "TurnProbe.h"
#include "WindowDriver.h"
#include "platform/Native.h"

#include <utility>

namespace {

double longestGapAdding(WindowDriver& driver, const std::vector<std::string>& pass, std::size_t listed)
{
    // The chooser's copy is made before the clock starts.
    std::vector<std::string> chosen = pass;
    const double longest = longestTurnGapDuring([&] {
        driver.addFiles(std::move(chosen));
        // The turn that draws the list as it now stands.
        platform::native::processMessages();
    });
    driver.expectListed(listed + pass.size());
    return longest;
}

}  // namespace

PassGaps measurePassGaps(WindowDriver& driver, int paths, int rounds)
{
    return measurePassGapsOf(driver, chooserPaths(listFolder, paths), rounds,
                             [&driver](const std::vector<std::string>& pass, std::size_t listed) {
                                 return longestGapAdding(driver, pass, listed);
                             });
}
