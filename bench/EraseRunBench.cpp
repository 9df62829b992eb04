#include "EraseRunBench.h"

#include "BareErase.h"
#include "Measure.h"
#include "WizardDriver.h"
#include "support/Paths.h"
#include "support/TempTree.h"

#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

QByteArray fileName(int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "file-%07d.dat", number);
    return name;
}

QList<QByteArray> createEmptyFiles(const TempTree& tree, int files)
{
    QList<QByteArray> paths;
    paths.reserve(files);
    for (int number = 0; number < files; ++number)
        paths.append(tree.write(fileName(number), {}));
    return paths;
}

void expectAllGone(const TempTree& tree, int files)
{
    for (int number = 0; number < files; ++number) {
        if (tree.exists(fileName(number)))
            throw std::runtime_error(fileName(number).toStdString() + " survived the run");
    }
}

// Lists `files` fresh files, times the click that erases them, and goes back
// to an empty add-files page.
double timeProgramRun(WizardDriver& driver, int files)
{
    const TempTree tree;
    driver.addFiles(stdPaths(createEmptyFiles(tree, files)));
    const double seconds = secondsTaken([&] { driver.startRun(); });
    driver.expectNoMessage();
    expectAllGone(tree, files);
    driver.backToAddFiles();
    return seconds;
}

double timeBareRun(int files)
{
    const TempTree tree;
    const QList<QByteArray> paths = createEmptyFiles(tree, files);
    const double seconds = secondsTaken([&] { eraseBare(paths); });
    expectAllGone(tree, files);
    return seconds;
}

}  // namespace

EraseRunTimes measureEraseRun(WizardDriver& driver, int files, int rounds)
{
    const SideBySide times = sideBySide(
        rounds, [&] { return timeProgramRun(driver, files); }, [&] { return timeBareRun(files); });
    return {files, times.programSeconds, times.baselineSeconds};
}

namespace {

// The processor time this thread has used so far.
std::chrono::nanoseconds threadCpuTime()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

struct Turn {
    BenchClock::time_point wall;
    std::chrono::nanoseconds cpu;
};

Turn turnNow()
{
    return {BenchClock::now(), threadCpuTime()};
}

EventLoopGaps timeEventLoopGaps(WizardDriver& driver, int files)
{
    const TempTree tree;
    driver.addFiles(stdPaths(createEmptyFiles(tree, files)));

    // A zero-interval timer fires once in every turn of the event loop, so its
    // timestamps are the turns.
    std::vector<Turn> turns;
    turns.reserve(2 * static_cast<std::size_t>(files) + 2);
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&turns] { turns.push_back(turnNow()); });
    probe.start();
    const Turn clicked = turnNow();
    driver.startRun();
    const Turn ended = turnNow();
    probe.stop();
    driver.expectNoMessage();
    expectAllGone(tree, files);
    driver.backToAddFiles();

    // A turn per file at least, or the probe missed turns and the gaps mean nothing.
    if (turns.size() < static_cast<std::size_t>(files))
        throw std::runtime_error("the event loop probe saw fewer turns than files");
    turns.insert(turns.begin(), clicked);
    turns.push_back(ended);
    BenchClock::duration longest{};
    std::chrono::nanoseconds longestCpu{};
    for (std::size_t at = 1; at < turns.size(); ++at) {
        longest = std::max(longest, turns[at].wall - turns[at - 1].wall);
        longestCpu = std::max(longestCpu, turns[at].cpu - turns[at - 1].cpu);
    }
    return {std::chrono::duration<double>(longest).count(),
            std::chrono::duration<double>(longestCpu).count()};
}

}  // namespace

EventLoopGaps measureEventLoopGaps(WizardDriver& driver, int files, int rounds)
{
    return leastOf(
        rounds, [&] { return timeEventLoopGaps(driver, files); },
        [](const EventLoopGaps& gaps) { return gaps.longestSeconds; });
}
