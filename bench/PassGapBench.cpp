#include "PassGapBench.h"

#include "ChooserPaths.h"
#include "ListBench.h"
#include "Measure.h"
#include "WizardDriver.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

double longestGapAdding(WizardDriver& driver, const std::vector<std::string>& pass, int listed)
{
    // The chooser's copy is made before the clock starts.
    std::vector<std::string> chosen = pass;
    // A zero-interval timer fires once in every turn of the event loop.
    std::vector<BenchClock::time_point> turns{BenchClock::now()};
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&turns] { turns.push_back(BenchClock::now()); });
    probe.start();
    driver.addFiles(std::move(chosen));
    // The turn that draws the list as it now stands.
    QCoreApplication::processEvents();
    turns.push_back(BenchClock::now());
    probe.stop();
    driver.expectNoMessage();
    if (driver.form().fileList().count() != listed + static_cast<int>(pass.size()))
        throw std::runtime_error("the list did not take every path of the pass");
    BenchClock::duration gap{};
    for (std::size_t at = 1; at < turns.size(); ++at)
        gap = std::max(gap, turns[at] - turns[at - 1]);
    return std::chrono::duration<double>(gap).count();
}

}  // namespace

PassGaps measurePassGaps(WizardDriver& driver, int paths, int rounds)
{
    const std::vector<std::string> pass = chooserPaths(listFolder, paths);
    const std::vector<std::string> listed = interleavingPaths(pass);
    std::vector<double> intoEmpty;
    std::vector<double> intoLong;
    for (int round = 0; round < rounds; ++round) {
        intoEmpty.push_back(longestGapAdding(driver, pass, 0));
        driver.clearList();
        driver.addFiles(listed);
        intoLong.push_back(longestGapAdding(driver, pass, paths));
        driver.clearList();
    }
    return {paths, fastest(intoEmpty), fastest(intoLong)};
}
