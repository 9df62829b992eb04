#include "PassGapBench.h"

#include "ChooserPaths.h"
#include "ListBench.h"
#include "Measure.h"
#include "WizardDriver.h"

#include <QCoreApplication>
#include <QTimer>

#include <stdexcept>
#include <utility>

namespace {

double longestGapAdding(WizardDriver& driver, const std::vector<std::string>& pass, std::size_t listed)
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
    if (static_cast<std::size_t>(driver.form().fileList().count()) != listed + pass.size())
        throw std::runtime_error("the list did not take every path of the pass");
    return longestGapSeconds(turns);
}

}  // namespace

PassGaps measurePassGaps(WizardDriver& driver, int paths, int rounds)
{
    return measurePassGapsOf(driver, chooserPaths(listFolder, paths), rounds,
                             [&driver](const std::vector<std::string>& pass, std::size_t listed) {
                                 return longestGapAdding(driver, pass, listed);
                             });
}
