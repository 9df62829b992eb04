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
    std::vector<BenchClock::time_point> turns;
    {
        TurnProbe probe;
        const BenchClock::time_point clicked = BenchClock::now();
        driver.addFiles(std::move(chosen));
        // The turn that draws the list as it now stands.
        platform::native::processMessages();
        const BenchClock::time_point ended = BenchClock::now();
        turns.push_back(clicked);
        for (const TurnProbe::Turn& turn : probe.turns)
            if (turn.taken > clicked && turn.taken < ended)
                turns.push_back(turn.taken);
        turns.push_back(ended);
    }
    driver.expectListed(listed + pass.size());
    return longestGapSeconds(turns);
}

}  // namespace

PassGaps measurePassGaps(WindowDriver& driver, int paths, int rounds)
{
    return measurePassGapsOf(driver, chooserPaths(listFolder, paths), rounds,
                             [&driver](const std::vector<std::string>& pass, std::size_t listed) {
                                 return longestGapAdding(driver, pass, listed);
                             });
}
