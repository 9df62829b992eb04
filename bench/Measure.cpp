#include "Measure.h"

#include <algorithm>
#include <stdexcept>

double fastest(const std::vector<double>& rounds)
{
    if (rounds.empty())
        throw std::invalid_argument("no rounds measured");
    return *std::min_element(rounds.cbegin(), rounds.cend());
}

double timeByteSort(const std::vector<std::string>& paths)
{
    std::vector<std::string> sorted = paths;
    return secondsTaken([&] { std::sort(sorted.begin(), sorted.end()); });
}
