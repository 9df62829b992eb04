#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

// File times (UTC) turned into the local time zone's, by the zone's rule for
// each date, as SystemTimeToTzSpecificLocalTime turns them. Asking the system
// reads the zone afresh every time, which costs as much as reading the file;
// within one day the zone's offset all but never changes, so a day whose
// offset is the same at its first and its last moment is turned by that
// offset from then on. Days are checked only once a second time falls in
// them, so times all on different days cost what they did.
class LocalTimes {
public:
    SYSTEMTIME localOf(const FILETIME& utc);

    // The zone may have changed since: every day is asked about again.
    void forget();

private:
    struct Day {
        std::int64_t number;
        // Unknown until a second time falls on the day.
        enum { seenOnce, heldAllDay, changedThatDay } offsetIs;
        std::int64_t offset;
    };

    // A drawing's rows fall on a few days at most: a short list to search.
    std::vector<Day> days_;
};
