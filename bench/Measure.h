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

// Seconds one sort of a copy of `paths` in byte order takes: the cheapest
// order there is, what a list in the user's language is held to.
double timeByteSort(const std::vector<std::string>& paths);

// Runs `rounds` rounds of every timed side, each returning its seconds, and
// keeps the fastest of each, in the order given. The order they run in turns
// round by round, so a disturbance on the machine hits each side alike.
std::vector<double> fastestOfEach(int rounds, const std::vector<std::function<double()>>& sides);

struct SideBySide {
    double programSeconds;
    double baselineSeconds;
};

// fastestOfEach for the program and the one baseline it is held to.
template <class Program, class Baseline>
SideBySide sideBySide(int rounds, Program program, Baseline baseline)
{
    const std::vector<double> times = fastestOfEach(rounds, {program, baseline});
    return {times[0], times[1]};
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
