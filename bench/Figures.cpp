#include "Figures.h"

#include <algorithm>
#include <stdexcept>

void keepFastestPages(std::vector<BenchClock::duration>& fastest, const std::vector<BenchClock::duration>& round)
{
    if (fastest.empty()) {
        fastest = round;
        return;
    }
    if (round.size() != fastest.size())
        throw std::runtime_error("two scrolls over the same list took different numbers of pages");
    for (std::size_t page = 0; page < round.size(); ++page)
        fastest[page] = std::min(fastest[page], round[page]);
}

ScrollGaps scrollGapsOf(int files, const std::vector<BenchClock::duration>& pages)
{
    if (pages.empty())
        throw std::runtime_error("the scroll took no page steps");
    BenchClock::duration longest{};
    BenchClock::duration total{};
    for (const BenchClock::duration gap : pages) {
        longest = std::max(longest, gap);
        total += gap;
    }
    const auto steps = static_cast<int>(pages.size());
    return {files, steps, std::chrono::duration<double>(longest).count(),
            std::chrono::duration<double>(total).count() / steps};
}

int refusedEvery(int files, int refused)
{
    return refused == 0 ? 0 : files / refused;
}

void reportEraseRun(Report& report, const EraseRunTimes& times, const std::string& system)
{
    const std::string refused = times.refused == 0 ? "" : ", " + count(times.refused) + " refused";
    report.addRow({"erase run vs bare loop" + refused, count(times.files), milliseconds(times.programSeconds),
                   milliseconds(times.bareSeconds), ratio(times.programSeconds, times.bareSeconds)});
    if (times.files == 100'000)
        report.addTarget({system + "erase run, 100000 files" + refused, times.programSeconds / times.bareSeconds, 2,
                          "x bare loop", false, 1.3, "x"});
}

void reportScrollGaps(Report& report, const ScrollGaps& gaps, const std::string& system)
{
    report.addRow({"longest gap between event loop turns, scrolling by pages", count(gaps.files),
                   milliseconds(gaps.longestSeconds), milliseconds(gaps.meanSeconds) + " mean", "-"});
    report.addTarget(
        {system + "scroll gap, 100000 files", gaps.longestSeconds * 1000, 2, " ms longest", true, 16, " ms"});
}

void reportEventLoopGap(Report& report, int files, double longestSeconds, const std::string& detail,
                        const std::string& system)
{
    report.addRow({"longest gap between event loop turns", count(files), milliseconds(longestSeconds), detail, "-"});
    report.addTarget(
        {system + "event loop gap, 100000 files", longestSeconds * 1000, 2, " ms longest", true, 5, " ms"});
}

void reportListMemory(Report& report, const ListMemory& memory, const std::string& system)
{
    report.addRow({"list memory beyond path text", count(memory.entries), fixed(memory.bytesPerEntry, 0) + " B/entry",
                   "-", "-"});
    report.addTarget({system + "list memory, " + count(memory.entries) + " entries", memory.bytesPerEntry, 0,
                      " bytes per entry", false, 200, " bytes per entry"});
}
