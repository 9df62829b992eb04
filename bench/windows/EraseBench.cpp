#include "EraseBench.h"

#include "BareErase.h"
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
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(files));
    for (int number = 0; number < files; ++number)
        paths.push_back(folder.write(fileName(number), {}));
    return paths;
}

void expectAllGone(const ScratchFolder& folder, int files)
{
    for (int number = 0; number < files; ++number) {
        if (folder.exists(fileName(number)))
            throw std::runtime_error(fileName(number) + " survived the run");
    }
}

// Lists `files` fresh files, times the click that erases them, and goes back
// to an empty add-files page.
double timeProgramRun(WindowDriver& driver, int files)
{
    const ScratchFolder folder;
    driver.addFiles(createEmptyFiles(folder, files));
    const double seconds = secondsTaken([&] { driver.startRun(); });
    driver.expectNoMessage();
    expectAllGone(folder, files);
    driver.backToAddFiles();
    return seconds;
}

double timeBareRun(int files)
{
    const ScratchFolder folder;
    std::vector<std::wstring> paths;
    for (const std::string& path : createEmptyFiles(folder, files))
        paths.push_back(widen(path));
    const double seconds = secondsTaken([&] { eraseBare(paths); });
    expectAllGone(folder, files);
    return seconds;
}

EventLoopGaps timeEventLoopGaps(WindowDriver& driver, int files)
{
    const ScratchFolder folder;
    driver.addFiles(createEmptyFiles(folder, files));
    std::vector<BenchClock::time_point> turns;
    {
        TurnProbe probe;
        const BenchClock::time_point clicked = BenchClock::now();
        driver.startRun();
        const BenchClock::time_point ended = BenchClock::now();
        turns.push_back(clicked);
        std::copy_if(probe.turns.begin(), probe.turns.end(), std::back_inserter(turns),
                     [&](BenchClock::time_point turn) { return turn > clicked && turn < ended; });
        turns.push_back(ended);
    }
    driver.expectNoMessage();
    expectAllGone(folder, files);
    driver.backToAddFiles();
    // The probe must see the run's turns, or the gaps mean nothing.
    if (turns.size() < static_cast<std::size_t>(files) / 10)
        throw std::runtime_error("the turn probe saw too few turns of the run");
    BenchClock::duration longest{};
    for (std::size_t at = 1; at < turns.size(); ++at)
        longest = std::max(longest, turns[at] - turns[at - 1]);
    return {std::chrono::duration<double>(longest).count(), static_cast<int>(turns.size()) - 2};
}

}  // namespace

EraseRunTimes measureEraseRun(WindowDriver& driver, int files, int rounds)
{
    const SideBySide times = sideBySide(
        rounds, [&] { return timeProgramRun(driver, files); }, [&] { return timeBareRun(files); });
    return {files, times.programSeconds, times.baselineSeconds};
}

EventLoopGaps measureEventLoopGaps(WindowDriver& driver, int files, int rounds)
{
    EventLoopGaps best = timeEventLoopGaps(driver, files);
    for (int round = 1; round < rounds; ++round) {
        const EventLoopGaps gaps = timeEventLoopGaps(driver, files);
        if (gaps.longestSeconds < best.longestSeconds)
            best = gaps;
    }
    return best;
}
