#include "PassGapBench.h"

#include "ChooserPaths.h"
#include "ListBench.h"
#include "Measure.h"
#include "TurnProbe.h"
#include "WindowDriver.h"
#include "platform/Native.h"

#include <algorithm>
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
    BenchClock::duration longest{};
    for (std::size_t at = 1; at < turns.size(); ++at)
        longest = std::max(longest, turns[at] - turns[at - 1]);
    return std::chrono::duration<double>(longest).count();
}

}  // namespace

PassGaps measurePassGaps(WindowDriver& driver, int paths, int rounds)
{
    const std::vector<std::string> pass = chooserPaths(listFolder, paths);
    const std::vector<std::string> listed = interleavingPaths(pass);
    std::vector<double> intoEmpty;
    std::vector<double> intoLong;
    for (int round = 0; round < rounds; ++round) {
        intoEmpty.push_back(longestGapAdding(driver, pass, 0));
        driver.clearList();
        driver.addFiles(listed);
        intoLong.push_back(longestGapAdding(driver, pass, listed.size()));
        driver.clearList();
    }
    return {paths, fastest(intoEmpty), fastest(intoLong)};
}
