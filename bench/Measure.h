#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using BenchClock = std::chrono::steady_clock;

// Seconds one call of `work` takes.
template <class Work>
double secondsTaken(Work&& work)
{
    const BenchClock::time_point start = BenchClock::now();
    std::forward<Work>(work)();
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

// The least of several rounds: other load on the machine only ever adds time.
double fastest(const std::vector<double>& rounds);

// The longest time between two moments next to each other: the longest gap
// between event loop turns, when the moments are the turns.
double longestGapSeconds(const std::vector<BenchClock::time_point>& moments);

// Seconds one sort of a copy of `paths` in byte order takes: the cheapest
// order there is, what a list in the user's language is held to.
double timeByteSort(const std::vector<std::string>& paths);

// The times of every side in each round: rounds[round][side].
using Rounds = std::vector<std::vector<double>>;

// The fewest rounds a ratio is taken from.
inline constexpr int leastPairs = 3;

// Runs at least leastPairs rounds of every timed side, each side returning its
// seconds. The order the sides run in turns round by round, so that a
// disturbance on the machine that lasts a round hits each side alike over
// the rounds.
Rounds measureRounds(int rounds, const std::vector<std::function<double()>>& sides);

// A ratio of the program to a counterpart, taken in every round from the two
// times that round measured side by side: a pair. Load on the machine slows
// both sides of a pair alike, so the pairs' ratios agree where the fastest
// time of each side, taken in different rounds, does not.
struct PairedRatio {
    double programSeconds;   // the median of the program's times
    double baselineSeconds;  // the median of the counterpart's times
    double median;           // the median of the pairs' ratios: the figure judged
    double lowest;           // the lowest pair's ratio
    double highest;          // the highest pair's ratio
    int pairs;
};

// The pairs of side `program` and side `baseline` in each of `rounds`.
PairedRatio pairedRatio(const Rounds& rounds, std::size_t program, std::size_t baseline);
// The same of figures measured in pairs otherwise, `program[at]` beside
// `baseline[at]`.
PairedRatio pairedRatio(const std::vector<double>& program, const std::vector<double>& baseline);

// The median of `values`, the mean of the middle two for an even count.
double median(std::vector<double> values);

// measureRounds and pairedRatio for the program and the one counterpart it
// is held to.
template <class Program, class Baseline>
PairedRatio sideBySide(int rounds, Program program, Baseline baseline)
{
    return pairedRatio(measureRounds(rounds, {program, baseline}), 0, 1);
}

// Of `rounds` calls of `measure`, the result whose `key` is least: the round
// least disturbed by the rest of the machine.
template <class Measure, class Key>
auto leastOf(int rounds, Measure measure, Key key)
{
    auto best = measure();
    for (int round = 1; round < rounds; ++round) {
        auto next = measure();
        if (key(next) < key(best))
            best = std::move(next);
    }
    return best;
}
