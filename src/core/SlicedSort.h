#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// Sorts `items` by `less` in steps short enough for the event loop to take
// its turns between them: `goOn` is asked every few comparisons, and once it
// says no the sort stops there, leaving `items` in no particular order, and
// returns false. A merge sort of short sorted runs, so that no step, however
// the items are spread, takes more than a few thousand comparisons. `less`
// must be a strict total order: equal items may land in either order.
template <class T, class Less>
bool slicedSort(std::vector<T>& items, Less less, const std::function<bool()>& goOn)
{
    // Runs this short are sorted at once, a few thousand comparisons each;
    // the merges that follow move every item once a level, so the longer
    // the runs, the fewer the levels.
    constexpr std::size_t run = 256;
    constexpr std::size_t comparisonsBetweenQuestions = 16;
    const std::size_t size = items.size();
    for (std::size_t first = 0; first < size; first += run) {
        std::sort(items.begin() + static_cast<std::ptrdiff_t>(first),
                  items.begin() + static_cast<std::ptrdiff_t>(std::min(first + run, size)), less);
        if (!goOn())
            return false;
    }
    if (size <= run)
        return true;
    // Filled as it is merged into, never all at once: the first touch of
    // that much fresh memory in one step would hold the loop by itself.
    std::vector<T> merged;
    merged.reserve(size);
    std::size_t steps = 0;
    for (std::size_t width = run; width < size; width *= 2) {
        merged.clear();
        for (std::size_t left = 0; left < size; left += 2 * width) {
            const std::size_t middle = std::min(left + width, size);
            const std::size_t right = std::min(left + 2 * width, size);
            std::size_t from = left;
            std::size_t second = middle;
            // What is left of one run once the other ends moves in steps
            // too: after a pass that came in order, that is all of it.
            while (from < middle || second < right) {
                // The left run's item first where they tie: stable.
                if (from == middle || (second < right && less(items[second], items[from])))
                    merged.push_back(std::move(items[second++]));
                else
                    merged.push_back(std::move(items[from++]));
                if (++steps % comparisonsBetweenQuestions == 0 && !goOn())
                    return false;
            }
        }
        items.swap(merged);
    }
    return true;
}

// Puts `items` in the order `places` gives, in steps as short as
// slicedSort's: the item at `places[at].*source` comes to `at`. In place,
// one cycle of the permutation after another, so that no item is ever held
// twice; a place done is marked by pointing at itself. One cycle can hold
// nearly every item, so the loop is asked within cycles; stopped there, the
// item held goes back, and the items are all still there, in no particular
// order.
template <class T, class Place, class Index>
bool slicedPermute(std::vector<T>& items, std::vector<Place>& places, Index Place::*source,
                   const std::function<bool()>& goOn)
{
    constexpr std::size_t movesBetweenQuestions = 256;
    std::size_t moves = 0;
    for (std::size_t start = 0; start < places.size(); ++start) {
        if (static_cast<std::size_t>(places[start].*source) == start)
            continue;
        T held = std::move(items[start]);
        std::size_t place = start;
        for (auto taken = static_cast<std::size_t>(places[place].*source); taken != start;
             taken = static_cast<std::size_t>(places[place].*source)) {
            items[place] = std::move(items[taken]);
            places[place].*source = static_cast<Index>(place);
            place = taken;
            if (++moves % movesBetweenQuestions == 0 && !goOn()) {
                items[place] = std::move(held);
                return false;
            }
        }
        items[place] = std::move(held);
        places[place].*source = static_cast<Index>(place);
    }
    return true;
}
