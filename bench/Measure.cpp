/*
 * Runs timed sides in rounds and reduces their times to medians, pair ratios, least times and
 * longest gaps. measureRounds files each time under its round and side; pairedRatio picks out two
 * sides and divides them round by round, so both must keep the same round order. The reductions
 * throw on empty input, except longestGapSeconds, which gives 0 for fewer than two moments.
 */
#include "Measure.h"

#include <algorithm>
#include <stdexcept>

double fastest(const std::vector<double>& rounds)
{
    if (rounds.empty())
        throw std::invalid_argument("no rounds measured");
    return *std::min_element(rounds.cbegin(), rounds.cend());
}

double longestGapSeconds(const std::vector<BenchClock::time_point>& moments)
{
    BenchClock::duration longest{};
    for (std::size_t at = 1; at < moments.size(); ++at)
        longest = std::max(longest, moments[at] - moments[at - 1]);
    return std::chrono::duration<double>(longest).count();
}

Rounds measureRounds(int rounds, const std::vector<std::function<double()>>& sides)
{
    Rounds times;
    for (int round = 0; round < std::max(rounds, leastPairs); ++round) {
        std::vector<double>& thisRound = times.emplace_back(sides.size());
        for (std::size_t step = 0; step < sides.size(); ++step) {
            // With three sides, round 0 runs 0, 1, 2 and round 1 runs 1, 2, 0. Storing by side
            // keeps the columns aligned whatever the order.
            const std::size_t side = (step + static_cast<std::size_t>(round)) % sides.size();
            thisRound[side] = sides[side]();
        }
    }
    return times;
}

double median(std::vector<double> values)
{
    if (values.empty())
        throw std::invalid_argument("no values to take the median of");
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // For 1, 2, 4, 9 the middle is index 2, and the result is (2 + 4) / 2 = 3.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

PairedRatio pairedRatio(const std::vector<double>& program, const std::vector<double>& baseline)
{
    if (program.size() != baseline.size() || program.empty())
        throw std::invalid_argument("pairs need as many figures on each side, and one at least");
    // The median of the ratios can differ from the ratio of the medians: 2, 3, 10 against 1, 2, 5
    // gives ratios 2, 1.5, 2 with median 2, while the medians 3 and 2 give 1.5.
    std::vector<double> ratios;
    for (std::size_t at = 0; at < program.size(); ++at)
        ratios.push_back(program[at] / baseline[at]);
    const auto [lowest, highest] = std::minmax_element(ratios.cbegin(), ratios.cend());
    return {median(program), median(baseline), median(ratios), *lowest, *highest, static_cast<int>(ratios.size())};
}

PairedRatio pairedRatio(const Rounds& rounds, std::size_t program, std::size_t baseline)
{
    std::vector<double> programTimes;
    std::vector<double> baselineTimes;
    for (const std::vector<double>& round : rounds) {
        programTimes.push_back(round.at(program));
        baselineTimes.push_back(round.at(baseline));
    }
    return pairedRatio(programTimes, baselineTimes);
}

double timeByteSort(const std::vector<std::string>& paths)
{
    std::vector<std::string> sorted = paths;
    return secondsTaken([&] { std::sort(sorted.begin(), sorted.end()); });
}
