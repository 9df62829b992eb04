// File times turned into local time, a day's offset remembered once it is
// seen to hold all day: held to the system's own turning of each time, in a
// zone that changes its clocks (the test runs with TZ=Europe/Berlin), on the
// days it changes them and on days it does not, in the order a drawing meets
// them.
#include "LocalTimes.h"
#include "platform/Native.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

[[noreturn]] void fail(const char* call)
{
    platform::native::raiseLastSystemError(call);
}

FILETIME fileTime(const SYSTEMTIME& utc, std::int64_t extraTicks = 0)
{
    FILETIME time{};
    if (!SystemTimeToFileTime(&utc, &time))
        fail("SystemTimeToFileTime");
    ULARGE_INTEGER ticks{};
    ticks.LowPart = time.dwLowDateTime;
    ticks.HighPart = time.dwHighDateTime;
    ticks.QuadPart += static_cast<ULONGLONG>(extraTicks);
    return {ticks.LowPart, ticks.HighPart};
}

SYSTEMTIME askedLocal(const FILETIME& time)
{
    SYSTEMTIME utc{};
    if (!FileTimeToSystemTime(&time, &utc))
        fail("FileTimeToSystemTime");
    SYSTEMTIME local{};
    if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        fail("SystemTimeToTzSpecificLocalTime");
    return local;
}

std::string text(const SYSTEMTIME& time)
{
    char written[64];
    std::snprintf(written, sizeof written, "%04u-%02u-%02u (%u) %02u:%02u:%02u.%03u", time.wYear, time.wMonth,
                  time.wDay, time.wDayOfWeek, time.wHour, time.wMinute, time.wSecond, time.wMilliseconds);
    return written;
}

SYSTEMTIME utcAt(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second = 0, WORD millisecond = 0)
{
    return {year, month, 0, day, hour, minute, second, millisecond};
}

struct Moment {
    const char* what;
    SYSTEMTIME utc;
    std::int64_t extraTicks = 0;
};

// In this order, each on a day met before or not: the first time on a day
// is asked for, the second has the day checked, the third goes by what was
// found.
const Moment moments[] = {
    {"a summer day, first", utcAt(2024, 6, 15, 10, 0)},
    {"the same day, second", utcAt(2024, 6, 15, 22, 30)},
    {"the same day, its last millisecond", utcAt(2024, 6, 15, 23, 59, 59, 999)},
    {"the same day, its first moment", utcAt(2024, 6, 15, 0, 0)},
    {"the same day, below a millisecond", utcAt(2024, 6, 15, 12, 0, 0, 5), 9'999},
    {"a winter day, where the local date is the next", utcAt(2024, 1, 10, 23, 30)},
    {"the same winter day", utcAt(2024, 1, 10, 8, 15)},
    {"clocks go forward: before", utcAt(2024, 3, 31, 0, 59, 59, 999)},
    {"clocks go forward: after", utcAt(2024, 3, 31, 1, 0)},
    {"clocks go forward: late that day", utcAt(2024, 3, 31, 22, 0)},
    {"clocks go forward: before, again", utcAt(2024, 3, 31, 0, 30)},
    {"clocks go back: after", utcAt(2024, 10, 27, 1, 30)},
    {"clocks go back: before", utcAt(2024, 10, 27, 0, 30)},
    {"clocks go back: the hour after", utcAt(2024, 10, 27, 2, 0)},
    {"the day after clocks went back", utcAt(2024, 10, 28, 0, 0)},
    {"the same day", utcAt(2024, 10, 28, 23, 0)},
    {"a year with other dates for the change", utcAt(2021, 3, 28, 1, 30)},
    {"the same day", utcAt(2021, 3, 28, 0, 30)},
};

TEST(LocalTimes, TurnsEveryTimeAsTheSystemDoes)
{
    // A zone without changes would let a wrong day's offset pass.
    ASSERT_NE(askedLocal(fileTime(utcAt(2024, 1, 15, 12, 0))).wHour,
              askedLocal(fileTime(utcAt(2024, 7, 15, 12, 0))).wHour)
        << "the test needs a zone with summer time: TZ=Europe/Berlin";
    LocalTimes localTimes;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        const FILETIME time = fileTime(moment.utc, moment.extraTicks);
        EXPECT_EQ(text(localTimes.localOf(time)), text(askedLocal(time)));
    }
}

}  // namespace
