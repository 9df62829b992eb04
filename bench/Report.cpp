/*
 * Collects table rows, targets and part times in the order they are added, and prints them
 * together at the end. Column widths depend on every row, so the aligned table can only be written
 * once all rows are in; the optional progress stream gets each row unaligned as it arrives. The
 * free functions format the cells and targets that callers hand in.
 */
#include "Report.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <utility>

std::string fixed(double value, int decimals)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

std::string count(int value)
{
    return std::to_string(value);
}

std::string milliseconds(double seconds)
{
    return fixed(seconds * 1000, 1) + " ms";
}

// A median of 1.176 with pairs from 1.1 to 1.25 reads "1.18x [1.10-1.25]".
std::string ratio(const PairedRatio& paired)
{
    return fixed(paired.median, 2) + "x [" + fixed(paired.lowest, 2) + "-" + fixed(paired.highest, 2) + "]";
}

Target pairedTarget(std::string name, const PairedRatio& paired, std::string unit, double limit)
{
    return {std::move(name), paired.median, 2, std::move(unit), false, limit, "x",
            "pairs " + fixed(paired.lowest, 2) + "-" + fixed(paired.highest, 2) + "x of " + count(paired.pairs)};
}

bool Target::met() const
{
    // Compares the unrounded figure: 1.3004 against an inclusive limit of 1.3 misses, although it
    // prints as 1.30.
    return strictlyBelow ? measured < limit : measured <= limit;
}

Report::Report(std::vector<std::string> columns, std::ostream* progress)
    : columns_(std::move(columns)), progress_(progress)
{
}

void Report::addRow(std::vector<std::string> cells)
{
    // Printing indexes the column widths by cell position, so a longer row would run past their
    // end.
    if (cells.size() != columns_.size())
        throw std::invalid_argument("a row needs one cell per column");
    // Written before the cells are moved into the table, which leaves them unusable here.
    if (progress_ != nullptr) {
        for (std::size_t at = 0; at < cells.size(); ++at)
            *progress_ << cells[at] << (at + 1 < cells.size() ? "  " : "\n");
        *progress_ << std::flush;
    }
    rows_.push_back(std::move(cells));
}

void Report::addTarget(Target target)
{
    targets_.push_back(std::move(target));
}

bool Report::allTargetsMet() const
{
    // With no targets added this is true, so a run that judges nothing counts as met.
    return std::all_of(targets_.cbegin(), targets_.cend(), [](const Target& target) { return target.met(); });
}

void Report::addPartTime(std::string part, double seconds)
{
    if (progress_ != nullptr)
        *progress_ << "part " << part << " took " << fixed(seconds, 0) << " s\n" << std::flush;
    partTimes_.emplace_back(std::move(part), seconds);
}

void Report::print(std::ostream& out) const
{
    // Each width starts at the heading's length and grows to the longest cell below it, counted in
    // bytes.
    std::vector<std::size_t> widths;
    for (const std::string& column : columns_)
        widths.push_back(column.size());
    for (const auto& row : rows_)
        for (std::size_t at = 0; at < row.size(); ++at)
            widths[at] = std::max(widths[at], row[at].size());

    // The width applies to one output only and is set anew for each cell, while the alignment
    // stays on the stream until changed.
    const auto printLine = [&](const std::vector<std::string>& cells) {
        for (std::size_t at = 0; at < cells.size(); ++at) {
            // The first column reads as text, the figures line up on the right.
            out << (at == 0 ? std::left : std::right) << std::setw(static_cast<int>(widths[at])) << cells[at]
                << (at + 1 < cells.size() ? "  " : "\n");
        }
    };
    printLine(columns_);
    std::vector<std::string> rule;
    for (std::size_t width : widths)
        rule.emplace_back(width, '-');
    printLine(rule);
    for (const auto& row : rows_)
        printLine(row);

    if (!partTimes_.empty()) {
        out << "\nTime by part:";
        // The binding is a reference, so its address tells the last entry, which gets no comma,
        // even when two parts share a name.
        for (const auto& [part, seconds] : partTimes_)
            out << ' ' << part << ' ' << fixed(seconds, 0) << " s" << (&part == &partTimes_.back().first ? "" : ",");
        out << '\n';
    }

    const auto met = std::count_if(targets_.cbegin(), targets_.cend(), [](const Target& target) { return target.met(); });
    out << "\nTargets met: " << met << " of " << targets_.size() << '\n';
    for (const Target& target : targets_) {
        // Default formatting keeps the limit as short as it was given, "2" or "1.3", where the
        // measured figure has fixed decimals.
        std::ostringstream limit;
        limit << target.limit;
        out << target.name << ": " << fixed(target.measured, target.decimals) << target.unit
            << (target.spread.empty() ? "" : ", " + target.spread) << " (target "
            << (target.strictlyBelow ? "<" : "<=") << ' ' << limit.str() << target.limitUnit << ")\n";
    }
}
