/*
 * Makes the second set of paths for the pass measurement and turns the measured gaps into two
 * table rows and one target.
 */
#include "PassGapFigures.h"

#include <algorithm>

std::vector<std::string> interleavingPaths(const std::vector<std::string>& pass)
{
    std::vector<std::string> others;
    others.reserve(pass.size());
    for (const std::string& path : pass) {
        // Without a dot the search gives npos, which min cuts to the length, so the letter goes at
        // the end: "a.tar.gz" becomes "a.tarx.gz", "notes" becomes "notesx".
        const std::size_t dot = std::min(path.find_last_of('.'), path.size());
        std::string other;
        other.reserve(path.size() + 1);
        other.append(path, 0, dot).append(1, 'x').append(path, dot);
        others.push_back(std::move(other));
    }
    return others;
}

void reportPassGaps(Report& report, const PassGaps& gaps, const std::string& system)
{
    report.addRow({"longest gap between event loop turns, one pass into an empty list", count(gaps.paths),
                   milliseconds(gaps.intoEmptySeconds), "-", "-"});
    report.addRow({"longest gap between event loop turns, one pass into a list as long", count(gaps.paths),
                   milliseconds(gaps.intoLongListSeconds), "-", "-"});
    // The worse of the two cases is judged, strictly: 0.0312 s prints as 31.20 ms and meets the
    // target, exactly 50 ms misses it.
    const double longest = std::max(gaps.intoEmptySeconds, gaps.intoLongListSeconds);
    report.addTarget({system + "event loop gap, adding " + count(gaps.paths) + " paths in one pass", longest * 1000,
                      2, " ms longest", true, 50, " ms"});
}
