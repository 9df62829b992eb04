/*
 * Times the program's erase run against bare erasing of equally many fresh files, and measures how
 * long the message loop goes without a turn meanwhile. Each run makes its own scratch files, puts
 * the clock or the probe around the erasing alone, and then checks what is left on disk. The
 * measure functions pair these runs round by round. A program run has to end on an empty add-files
 * page, because the next one starts by adding files there.
 */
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
    // Padded to seven digits, so name order is number order up to 9,999,999: 42 gives
    // file-0000042.dat, 16 characters.
    char name[32];
    std::snprintf(name, sizeof name, "file-%07d.dat", number);
    return name;
}

std::vector<std::string> createEmptyFiles(const ScratchFolder& folder, int files)
{
    return createFiles(folder, files, fileName, [](int) { return std::size_t{0}; });
}

// Lists `files` fresh files, `refused` of them read-only, times the click
// that erases them, and goes back to an empty add-files page. The user
// silences the failure message at the first refusal.
double timeProgramRun(WindowDriver& driver, int files, int refused)
{
    const ScratchFolder folder;
    const std::vector<std::string> paths = createEmptyFiles(folder, files);
    const int every = refusedEvery(files, refused);
    // Done before the program is given the files, and outside the timed part.
    makeEveryNthReadOnly(paths, every);
    driver.addFiles(paths);
    driver.tickDontShowAgain();
    const double seconds = secondsTaken([&] { driver.startRun(); });
    // However many files are refused, one message is expected, as the box was ticked to silence
    // the later ones.
    driver.expectMessages(refused == 0 ? 0 : 1);
    // The window's count and the files on disk are checked apart: the count alone would not tell
    // which files stayed.
    if (driver.notErasedCount() != refused)
        throw std::runtime_error("the run did not list every refused file");
    expectErasedAllButEveryNth(paths, every);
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

// What erases the files by the bare calls, returning how many it refused.
using BareEraser = std::function<int(const std::vector<std::wstring>&)>;

// Erases `files` fresh files, `refused` of them read-only, with `erase`,
// given their paths, and times it.
double timeBareRun(int files, int refused, const BareEraser& erase)
{
    const ScratchFolder folder;
    const std::vector<std::string> paths = createEmptyFiles(folder, files);
    const int every = refusedEvery(files, refused);
    makeEveryNthReadOnly(paths, every);
    // Converted before the clock starts, so the bare figure holds no time for widening paths.
    const std::vector<std::wstring> widePaths = widened(paths);
    int refusedByLoop = 0;
    const double seconds = secondsTaken([&] { refusedByLoop = erase(widePaths); });
    // Both sides must refuse equally many files, or the pair would compare unequal work.
    if (refusedByLoop != refused)
        throw std::runtime_error("the bare loop refused other files than the program");
    expectErasedAllButEveryNth(paths, every);
    return seconds;
}

// The turns of this thread's message loop while `run` erases `files` files,
// from its start to its end.
EventLoopGaps turnGapsOf(int files, const std::function<void()>& run)
{
    std::vector<BenchClock::time_point> turns;
    BenchClock::duration longestWait{};
    {
        // The probe lives only for this block; its turns are copied out before it goes.
        TurnProbe probe;
        const BenchClock::time_point started = BenchClock::now();
        run();
        const BenchClock::time_point ended = BenchClock::now();
        // The start and the end stand in as turns, so the stretches before the first turn and
        // after the last one count too. With turns at 3 and 10 ms in a run of 12 ms, the gaps are
        // 3, 7 and 2, and the longest is 7.
        turns.push_back(started);
        for (const TurnProbe::Turn& turn : probe.turns) {
            if (turn.taken <= started || turn.taken >= ended)
                continue;
            turns.push_back(turn.taken);
            // Only waiting within the run counts: a message sent 5 ms before the start and taken 3
            // ms after it waited 3 ms, not 8.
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
    // The start and the end are taken off again, as they are no turns of the loop.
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
    // The count of refusals is not used here; expectAllGone checks the outcome on disk instead.
    const EventLoopGaps gaps = turnGapsOf(files, [&] { bare.erase(widePaths); });
    expectAllGone(paths);
    return gaps;
}

}  // namespace

EraseRunTimesWithWindow measureEraseRun(WindowDriver& driver, int files, int rounds)
{
    const BareEraseWindow bare(driver.progressBar());
    const BareEraser eraseWithWindow = [&bare](const std::vector<std::wstring>& paths) { return bare.erase(paths); };
    // The places in this list are the indexes used below: 0 the program, 1 the bare loop, 2 the
    // loop with a window. Both ratios share the same program runs, so reordering the list would
    // change what they compare.
    const Rounds times = measureRounds(rounds, {[&] { return timeProgramRun(driver, files, 0); },
                                                [&] { return timeBareRun(files, 0, eraseBare); },
                                                [&] { return timeBareRun(files, 0, eraseWithWindow); }});
    return {{files, pairedRatio(times, 0, 1)}, pairedRatio(times, 0, 2)};
}

EraseRunTimes measureRefusingEraseRun(WindowDriver& driver, int files, int rounds, int refused)
{
    return {files,
            sideBySide(
                rounds, [&] { return timeProgramRun(driver, files, refused); },
                [&] { return timeBareRun(files, refused, eraseBare); }),
            refused};
}

EventLoopGapTimes measureEventLoopGaps(WindowDriver& driver, int files, int rounds)
{
    const BareEraseWindow bare(driver.progressBar());
    std::vector<EventLoopGaps> program;
    std::vector<EventLoopGaps> bareGaps;
    // Each run serves twice: its full record is kept in a vector, and its longest stretch alone
    // goes into the paired rounds.
    const Rounds longest =
        measureRounds(rounds, {[&] { return program.emplace_back(timeProgramGaps(driver, files)).longestSeconds; },
                               [&] { return bareGaps.emplace_back(timeBareGaps(bare, files)).longestSeconds; }});
    const auto least = [](const std::vector<EventLoopGaps>& runs) {
        // The whole record of the chosen run is returned, so its wait and turn count belong to
        // that same run and are not minimums of their own. With no runs there would be nothing to
        // point at, so at least one round is needed.
        return *std::min_element(runs.cbegin(), runs.cend(), [](const EventLoopGaps& left, const EventLoopGaps& right) {
            return left.longestSeconds < right.longestSeconds;
        });
    };
    return {least(program), least(bareGaps), pairedRatio(longest, 0, 1)};
}
