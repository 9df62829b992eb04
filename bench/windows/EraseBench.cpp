#include "EraseBench.h"

#include "BareErase.h"
#include "BareEraseWindow.h"
#include "FileTree.h"
#include "Measure.h"
#include "TurnProbe.h"
#include "Utf16.h"
#include "WindowDriver.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <cstdio>
#include <functional>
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

// Lists `files` fresh files, times the click that erases them, and goes back
// to an empty add-files page.
double timeProgramRun(WindowDriver& driver, int files)
{
    const ScratchFolder folder;
    const std::vector<std::string> paths = createEmptyFiles(folder, files);
    driver.addFiles(paths);
    const double seconds = secondsTaken([&] { driver.startRun(); });
    driver.expectNoMessage();
    expectAllGone(paths);
    driver.backToAddFiles();
    return seconds;
}

std::vector<std::wstring> widened(const std::vector<std::string>& paths)
{
    std::vector<std::wstring> widePaths;
    for (const std::string& path : paths)
        widePaths.push_back(widen(path));
    return widePaths;
}

// Erases `files` fresh files with `erase`, given their paths, and times it.
double timeBareRun(int files, const std::function<void(const std::vector<std::wstring>&)>& erase)
{
    const ScratchFolder folder;
    const std::vector<std::string> paths = createEmptyFiles(folder, files);
    const std::vector<std::wstring> widePaths = widened(paths);
    const double seconds = secondsTaken([&] { erase(widePaths); });
    expectAllGone(paths);
    return seconds;
}

// The turns of this thread's message loop while `run` erases `files` files,
// from its start to its end.
EventLoopGaps turnGapsOf(int files, const std::function<void()>& run)
{
    std::vector<BenchClock::time_point> turns;
    BenchClock::duration longestWait{};
    {
        TurnProbe probe;
        const BenchClock::time_point started = BenchClock::now();
        run();
        const BenchClock::time_point ended = BenchClock::now();
        turns.push_back(started);
        for (const TurnProbe::Turn& turn : probe.turns) {
            if (turn.taken <= started || turn.taken >= ended)
                continue;
            turns.push_back(turn.taken);
            longestWait = std::max(longestWait, turn.taken - std::max(turn.sent, started));
        }
        turns.push_back(ended);
    }
    // The probe must see the run's turns, or the gaps mean nothing.
    if (turns.size() < static_cast<std::size_t>(files) / 10)
        throw std::runtime_error("the turn probe saw too few turns of the run");
    BenchClock::duration longest{};
    for (std::size_t at = 1; at < turns.size(); ++at)
        longest = std::max(longest, turns[at] - turns[at - 1]);
    return {std::chrono::duration<double>(longest).count(), std::chrono::duration<double>(longestWait).count(),
            static_cast<int>(turns.size()) - 2};
}

EventLoopGaps timeProgramGaps(WindowDriver& driver, int files)
{
    const ScratchFolder folder;
    const std::vector<std::string> paths = createEmptyFiles(folder, files);
    driver.addFiles(paths);
    const EventLoopGaps gaps = turnGapsOf(files, [&] { driver.startRun(); });
    driver.expectNoMessage();
    expectAllGone(paths);
    driver.backToAddFiles();
    return gaps;
}

EventLoopGaps timeBareGaps(const BareEraseWindow& bare, int files)
{
    const ScratchFolder folder;
    const std::vector<std::string> paths = createEmptyFiles(folder, files);
    const std::vector<std::wstring> widePaths = widened(paths);
    const EventLoopGaps gaps = turnGapsOf(files, [&] { bare.erase(widePaths); });
    expectAllGone(paths);
    return gaps;
}

}  // namespace

EraseRunTimesWithWindow measureEraseRun(WindowDriver& driver, int files, int rounds)
{
    const BareEraseWindow bare(driver.progressBar());
    const auto eraseWithWindow = [&bare](const std::vector<std::wstring>& paths) { bare.erase(paths); };
    const std::vector<double> times =
        fastestOfEach(rounds, {[&] { return timeProgramRun(driver, files); },
                               [&] { return timeBareRun(files, eraseBare); },
                               [&] { return timeBareRun(files, eraseWithWindow); }});
    return {{files, times[0], times[1]}, times[2]};
}

EventLoopGapTimes measureEventLoopGaps(WindowDriver& driver, int files, int rounds)
{
    const BareEraseWindow bare(driver.progressBar());
    const auto longest = [](const EventLoopGaps& gaps) { return gaps.longestSeconds; };
    return {leastOf(rounds, [&] { return timeProgramGaps(driver, files); }, longest),
            leastOf(rounds, [&] { return timeBareGaps(bare, files); }, longest)};
}
