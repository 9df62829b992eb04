#include "ListBench.h"

#include "ChooserPaths.h"
#include "Measure.h"
#include "WizardDriver.h"
#include "platform/Native.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>

namespace {

// A list of its own, as the chooser hands over, not one sharing its paths'
// array with the caller.
QList<QByteArray> ownCopy(const QList<QByteArray>& paths)
{
    QList<QByteArray> copy = paths;
    copy.detach();
    return copy;
}

double timeProgramAdd(WizardDriver& driver, const QList<QByteArray>& paths)
{
    QList<QByteArray> chosen = ownCopy(paths);
    const double seconds = secondsTaken([&] {
        driver.addFiles(std::move(chosen));
        QCoreApplication::processEvents();
    });
    driver.expectNoMessage();
    if (driver.form().fileList().count() != paths.size())
        throw std::runtime_error("the list did not take every path");
    driver.clearList();
    return seconds;
}

double timeSort(const QList<QByteArray>& paths)
{
    QList<QByteArray> sorted = ownCopy(paths);
    return secondsTaken([&] {
        std::sort(sorted.begin(), sorted.end(), [](const QByteArray& left, const QByteArray& right) {
            return platform::native::compareListText(left.constData(), right.constData()) < 0;
        });
    });
}

}  // namespace

ListAddTimes measureListAdd(WizardDriver& driver, int paths, int rounds)
{
    const QList<QByteArray> chosen = chooserPaths(paths);
    const SideBySide times = sideBySide(
        rounds, [&] { return timeProgramAdd(driver, chosen); }, [&] { return timeSort(chosen); });
    return {paths, times.programSeconds, times.baselineSeconds};
}
