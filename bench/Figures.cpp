/*
 * Reads the arguments into a choice of parts and a size divisor, condenses page times into scroll
 * figures, and writes figures as report rows and target lines. benchChoice has to run before
 * sized, which reads the divisor it sets. Scroll rounds are merged one at a time by
 * keepFastestPages, and the merged pages then go to scrollGapsOf.
 */
#include "Figures.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

int divisor = 1;

}  // namespace

bool BenchChoice::chosen(const char* part) const
{
    // The search compares text, not pointers, as parts holds std::string. "--small" adds no part,
    // so given alone it still runs everything.
    return parts.empty() || std::find(parts.cbegin(), parts.cend(), part) != parts.cend();
}

BenchChoice benchChoice(int argc, char** argv)
{
    BenchChoice choice;
    for (int at = 1; at < argc; ++at) {
        if (std::strcmp(argv[at], "--small") == 0) {
            divisor = smallDivisor;
            continue;
        }
        const auto known = std::find_if(std::begin(benchParts), std::end(benchParts),
                                        [&](const BenchPart& part) { return std::strcmp(part.name, argv[at]) == 0; });
        if (known == std::end(benchParts)) {
            std::string names;
            for (const BenchPart& part : benchParts)
                names += std::string(names.empty() ? "" : ", ") + part.name;
            throw std::invalid_argument(std::string("no part of the benchmark is named ") + argv[at] + "; there are " +
                                        names);
        }
        choice.parts.emplace_back(argv[at]);
    }
    return choice;
}

int sized(int count)
{
    // With the divisor at 20, a count of 20,000 becomes 1,000, and 10 becomes 1 rather than 0.
    return std::max(1, count / divisor);
}

void keepFastestPages(std::vector<BenchClock::duration>& fastest, const std::vector<BenchClock::duration>& round)
{
    if (fastest.empty()) {
        fastest = round;
        return;
    }
    if (round.size() != fastest.size())
        throw std::runtime_error("two scrolls over the same list took different numbers of pages");
    // Pages are matched by index: rounds of 9 and 4 ms, then 5 and 7 ms, keep 5 and 4 ms.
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
    // nth_element reorders its input, hence the copy. With 250 pages the middle is index 125, the
    // upper of the two middle values and not their mean.
    std::vector<BenchClock::duration> sorted = pages;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    const auto steps = static_cast<int>(pages.size());
    return {files, steps, std::chrono::duration<double>(longest).count(),
            std::chrono::duration<double>(total).count() / steps, std::chrono::duration<double>(*middle).count()};
}

int sampleTop(int sample, int lastTop)
{
    // Dividing by 249 puts sample 0 at row 0 and sample 249 at lastTop; with lastTop 996, sample 1
    // is row 4. The product is taken in long long because it can leave the range of int once
    // lastTop passes about 8.6 million.
    return static_cast<int>(static_cast<long long>(lastTop) * sample / (scrollSamplePages - 1));
}

int refusedEvery(int files, int refused)
{
    // 20,000 files with 2,000 refused give 10. The division drops the remainder: 10 files with 4
    // refused give 2, which marks five files, so pick counts that divide evenly.
    return refused == 0 ? 0 : files / refused;
}

void reportEraseRun(Report& report, const EraseRunTimes& times, const std::string& system)
{
    const std::string refused = times.refused == 0 ? "" : ", " + count(times.refused) + " refused";
    report.addRow({"erase run vs bare loop" + refused, count(times.files), milliseconds(times.run.programSeconds),
                   milliseconds(times.run.baselineSeconds), ratio(times.run)});
    // Only the standard size is held to a target. Comparing with the sized count keeps this true
    // under "--small"; other sizes get the row alone.
    if (times.files == sized(erasedFiles))
        report.addTarget(
            pairedTarget(system + "erase run, " + count(times.files) + " files" + refused, times.run, "x bare loop", 1.3));
}

void addScrollGapsRow(Report& report, const ScrollGaps& gaps)
{
    report.addRow({"longest gap between event loop turns, scrolling by pages", count(gaps.files),
                   milliseconds(gaps.longestSeconds), milliseconds(gaps.meanSeconds) + " mean", "-"});
}

void reportScrollGaps(Report& report, const ScrollGaps& gaps)
{
    addScrollGapsRow(report, gaps);
    report.addTarget({"scroll gap, " + count(gaps.files) + " files", gaps.longestSeconds * 1000, 2, " ms longest", true, 16, " ms"});
}

void reportEventLoopGap(Report& report, int files, double longestSeconds, const std::string& detail)
{
    report.addRow({"longest gap between event loop turns", count(files), milliseconds(longestSeconds), detail, "-"});
    report.addTarget({"event loop gap, " + count(files) + " files", longestSeconds * 1000, 2, " ms longest", true, 5, " ms"});
}

void reportListMemory(Report& report, const ListMemory& memory, const std::string& system)
{
    report.addRow({"list memory beyond path text", count(memory.entries), fixed(memory.bytesPerEntry, 0) + " B/entry",
                   "-", "-"});
    report.addTarget({system + "list memory, " + count(memory.entries) + " entries", memory.bytesPerEntry, 0,
                      " bytes per entry", false, 200, " bytes per entry"});
}
