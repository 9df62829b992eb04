#pragma once

#include "Measure.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// A measured figure against its limit, printed as one line:
// "erase run, 100000 files: 1.18x bare loop (target <= 1.3x)".
struct Target {
    std::string name;
    double measured;
    int decimals;
    std::string unit;       // follows the measured number: "x bare loop", " ms"
    bool strictlyBelow;     // "<" instead of "<="
    double limit;
    std::string limitUnit;  // follows the limit: "x", " ms"
    // For a ratio taken in pairs, the lowest and highest pair's, printed
    // beside the median that is judged; empty otherwise.
    std::string spread = {};

    bool met() const;
};

// The table of every measurement, then one line per target.
class Report {
public:
    // With `progress`, each row is also written there as it is added, so a
    // long run shows how far it has come.
    explicit Report(std::vector<std::string> columns, std::ostream* progress = nullptr);

    void addRow(std::vector<std::string> cells);
    void addTarget(Target target);
    // How long one part of the benchmark took, printed after the table so a
    // whole run's time can be read part by part.
    void addPartTime(std::string part, double seconds);
    bool allTargetsMet() const;
    void print(std::ostream& out) const;

private:
    std::vector<std::string> columns_;
    std::ostream* progress_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<Target> targets_;
    std::vector<std::pair<std::string, double>> partTimes_;
};

// Runs one part of the benchmark and adds the time it took to the report.
template <typename Part>
void measurePart(Report& report, std::string name, Part&& part)
{
    report.addPartTime(std::move(name), secondsTaken(std::forward<Part>(part)));
}

// `value` with `decimals` digits after the point.
std::string fixed(double value, int decimals);

// The table's cells: a count, a time, a ratio taken in pairs (the median,
// then the lowest and highest pair's).
std::string count(int value);
std::string milliseconds(double seconds);
std::string ratio(const PairedRatio& paired);

// The target line of a ratio taken in pairs, judged on its median: `unit`
// follows the measured number, "x" the limit.
Target pairedTarget(std::string name, const PairedRatio& paired, std::string unit, double limit);
