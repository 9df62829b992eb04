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
    std::vector<std::string> chosen = paths;
    const double seconds = secondsTaken([&] {
        driver.addFiles(std::move(chosen));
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
    std::vector<double> program;
    std::vector<double> listSort;
    std::vector<double> byteSort;
    for (int round = 0; round < rounds; ++round) {
        // Each round another side goes first, so a disturbance on the
        // machine hits all three alike.
        for (int turn = 0; turn < 3; ++turn) {
            switch ((round + turn) % 3) {
            case 0:
                program.push_back(timeProgramAdd(driver, chosen));
                break;
            case 1:
                listSort.push_back(timeSort(chosen));
                break;
            default:
                byteSort.push_back(timeByteSort(chosen));
                break;
            }
        }
    }
    return {paths, fastest(program), fastest(listSort), fastest(byteSort)};
}
