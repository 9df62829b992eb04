#pragma once

#include <chrono>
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

struct SideBySide {
    double programSeconds;
    double baselineSeconds;
};

// Runs `rounds` rounds of both timed sides, each returning its seconds, and
// keeps the fastest of each. Which side goes first alternates, so a
// disturbance on the machine hits both alike.
template <class Program, class Baseline>
SideBySide sideBySide(int rounds, Program program, Baseline baseline)
{
    std::vector<double> programRounds;
    std::vector<double> baselineRounds;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            programRounds.push_back(program());
            baselineRounds.push_back(baseline());
        } else {
            baselineRounds.push_back(baseline());
            programRounds.push_back(program());
        }
    }
    return {fastest(programRounds), fastest(baselineRounds)};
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
