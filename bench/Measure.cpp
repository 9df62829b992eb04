#include "Measure.h"

#include <algorithm>
#include <stdexcept>

double fastest(const std::vector<double>& rounds)
{
    if (rounds.empty())
        throw std::invalid_argument("no rounds measured");
    return *std::min_element(rounds.cbegin(), rounds.cend());
}

std::vector<double> fastestOfEach(int rounds, const std::vector<std::function<double()>>& sides)
{
    std::vector<std::vector<double>> times(sides.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t step = 0; step < sides.size(); ++step) {
            const std::size_t side = (step + static_cast<std::size_t>(round)) % sides.size();
            times[side].push_back(sides[side]());
        }
    }
    std::vector<double> fastestTimes;
    for (const std::vector<double>& side : times)
        fastestTimes.push_back(fastest(side));
    return fastestTimes;
}

double timeByteSort(const std::vector<std::string>& paths)
{
    std::vector<std::string> sorted = paths;
    return secondsTaken([&] { std::sort(sorted.begin(), sorted.end()); });
}
