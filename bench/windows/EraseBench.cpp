#include "EraseBench.h"

#include "BareErase.h"
#include "FileTree.h"
#include "Measure.h"
#include "TurnProbe.h"
#include "Utf16.h"
#include "WindowDriver.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string fileName(int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "file-%07d.dat", number);
    return name;
}

std::vector<std::string> createEmptyFiles(const ScratchFolder& folder, int files)
{
    return createFiles(folder, files, fileName, [](int) { return std::string(); });
}

// Lists `files` fresh files, `refused` of them read-only, times the click
// that erases them, and goes back to an empty add-files page. The user
// silences the failure message at the first refusal.
double timeProgramRun(WindowDriver& driver, int files, int refused)
{
    const ScratchFolder folder;
    const std::vector<std::string> paths = createEmptyFiles(folder, files);
    const int every = refusedEvery(files, refused);
    makeEveryNthReadOnly(paths, every);
    driver.addFiles(paths);
    driver.tickDontShowAgain();
    const double seconds = secondsTaken([&] { driver.startRun(); });
    driver.expectMessages(refused == 0 ? 0 : 1);
    if (driver.notErasedCount() != refused)
        throw std::runtime_error("the run did not list every refused file");
    expectErasedAllButEveryNth(paths, every);
    driver.backToAddFiles();
    return seconds;
}

double timeBareRun(int files, int refused)
{
    const ScratchFolder folder;
    const std::vector<std::string> paths = createEmptyFiles(folder, files);
    const int every = refusedEvery(files, refused);
    makeEveryNthReadOnly(paths, every);
    std::vector<std::wstring> widePaths;
    for (const std::string& path : paths)
        widePaths.push_back(widen(path));
    int refusedByLoop = 0;
    const double seconds = secondsTaken([&] { refusedByLoop = eraseBare(widePaths); });
    if (refusedByLoop != refused)
        throw std::runtime_error("the bare loop refused other files than the program");
    expectErasedAllButEveryNth(paths, every);
    return seconds;
}

EventLoopGaps timeEventLoopGaps(WindowDriver& driver, int files)
{
    const ScratchFolder folder;
    const std::vector<std::string> paths = createEmptyFiles(folder, files);
    driver.addFiles(paths);
    std::vector<BenchClock::time_point> turns;
    BenchClock::duration longestWait{};
    {
        TurnProbe probe;
        const BenchClock::time_point clicked = BenchClock::now();
        driver.startRun();
        const BenchClock::time_point ended = BenchClock::now();
        turns.push_back(clicked);
        for (const TurnProbe::Turn& turn : probe.turns) {
            if (turn.taken <= clicked || turn.taken >= ended)
                continue;
            turns.push_back(turn.taken);
            longestWait = std::max(longestWait, turn.taken - std::max(turn.sent, clicked));
        }
        turns.push_back(ended);
    }
    driver.expectNoMessage();
    expectAllGone(paths);
    driver.backToAddFiles();
    // The probe must see the run's turns, or the gaps mean nothing.
    if (turns.size() < static_cast<std::size_t>(files) / 10)
        throw std::runtime_error("the turn probe saw too few turns of the run");
    BenchClock::duration longest{};
    for (std::size_t at = 1; at < turns.size(); ++at)
        longest = std::max(longest, turns[at] - turns[at - 1]);
    return {std::chrono::duration<double>(longest).count(), std::chrono::duration<double>(longestWait).count(),
            static_cast<int>(turns.size()) - 2};
}

}  // namespace

EraseRunTimes measureEraseRun(WindowDriver& driver, int files, int rounds, int refused)
{
    const SideBySide times = sideBySide(
        rounds, [&] { return timeProgramRun(driver, files, refused); }, [&] { return timeBareRun(files, refused); });
    return {files, times.programSeconds, times.baselineSeconds, refused};
}

EventLoopGaps measureEventLoopGaps(WindowDriver& driver, int files, int rounds)
{
    return leastOf(
        rounds, [&] { return timeEventLoopGaps(driver, files); },
        [](const EventLoopGaps& gaps) { return gaps.longestSeconds; });
}
