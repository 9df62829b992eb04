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

bool isRefused(int number, int every)
{
    return every != 0 && number % every == every - 1;
}

// Every `every`-th file read-only, to be refused; 0: none.
QList<QByteArray> createEmptyFiles(const TempTree& tree, int files, int every)
{
    QList<QByteArray> paths;
    paths.reserve(files);
    for (int number = 0; number < files; ++number)
        paths.append(tree.write(fileName(number), {}, isRefused(number, every) ? 0444 : 0644));
    return paths;
}

// Throws unless exactly the refused files are still there.
void expectErasedAllButRefused(const TempTree& tree, int files, int every)
{
    for (int number = 0; number < files; ++number) {
        if (tree.exists(fileName(number)) != isRefused(number, every))
            throw std::runtime_error(fileName(number).toStdString() +
                                     (isRefused(number, every) ? " was erased" : " survived the run"));
    }
}

// Lists `files` fresh files, times the click that erases them, and goes back
// to an empty add-files page. The user silences the failure message at the
// first refusal.
double timeProgramRun(WizardDriver& driver, int files, int refused)
{
    const TempTree tree;
    const int every = refusedEvery(files, refused);
    driver.addFiles(stdPaths(createEmptyFiles(tree, files, every)));
    driver.tickDontShowAgain();
    const double seconds = secondsTaken([&] { driver.startRun(); });
    driver.expectMessages(refused == 0 ? 0 : 1);
    if (driver.form().form().notErased().count() != refused)
        throw std::runtime_error("the run did not list every refused file");
    expectErasedAllButRefused(tree, files, every);
    driver.backToAddFiles();
    return seconds;
}

double timeBareRun(int files, int refused)
{
    const TempTree tree;
    const int every = refusedEvery(files, refused);
    const QList<QByteArray> paths = createEmptyFiles(tree, files, every);
    int refusedByLoop = 0;
    const double seconds = secondsTaken([&] { refusedByLoop = eraseBare(paths); });
    if (refusedByLoop != refused)
        throw std::runtime_error("the bare loop refused other files than the program");
    expectErasedAllButRefused(tree, files, every);
    return seconds;
}

}  // namespace

EraseRunTimes measureEraseRun(WizardDriver& driver, int files, int rounds, int refused)
{
    return {files,
            sideBySide(
                rounds, [&] { return timeProgramRun(driver, files, refused); },
                [&] { return timeBareRun(files, refused); }),
            refused};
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
    driver.addFiles(stdPaths(createEmptyFiles(tree, files, 0)));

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
    expectErasedAllButRefused(tree, files, 0);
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
