/*
 * Turns UTC file times into local fields, asking the system as seldom as it can. localOf cuts a
 * time to the millisecond, looks its UTC day up in days_, and tests both ends of that day when it
 * is met again. The result decides between adding the stored offset and asking once more. The list
 * grows until forget empties it, and no lock guards it.
 */
#include "LocalTimes.h"

#include "platform/Native.h"

#include <algorithm>
#include <limits>

using platform::native::raiseLastSystemError;

namespace {

// File times count 100-nanosecond ticks; the system's times go by the
// millisecond.
constexpr std::int64_t ticksPerMillisecond = 10'000;
constexpr std::int64_t ticksPerDay = 24LL * 60 * 60 * 1000 * ticksPerMillisecond;
constexpr std::int64_t lastDay = std::numeric_limits<std::int64_t>::max() / ticksPerDay;

std::int64_t ticksOf(const FILETIME& time)
{
    return static_cast<std::int64_t>((ULONGLONG{time.dwHighDateTime} << 32) | time.dwLowDateTime);
}

FILETIME fileTimeOf(std::int64_t ticks)
{
    const auto value = static_cast<ULONGLONG>(ticks);
    return {static_cast<DWORD>(value & 0xFFFFFFFFu), static_cast<DWORD>(value >> 32)};
}

SYSTEMTIME systemTimeOf(std::int64_t ticks)
{
    const FILETIME time = fileTimeOf(ticks);
    SYSTEMTIME fields{};
    if (!FileTimeToSystemTime(&time, &fields))
        raiseLastSystemError("FileTimeToSystemTime");
    return fields;
}

SYSTEMTIME askedLocalOf(std::int64_t utcTicks)
{
    const SYSTEMTIME utc = systemTimeOf(utcTicks);
    SYSTEMTIME local{};
    if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        raiseLastSystemError("SystemTimeToTzSpecificLocalTime");
    return local;
}

// How far the local time is ahead of UTC at `utcTicks`, a whole millisecond.
std::int64_t offsetAt(std::int64_t utcTicks)
{
    const SYSTEMTIME local = askedLocalOf(utcTicks);
    FILETIME localTime{};
    if (!SystemTimeToFileTime(&local, &localTime))
        raiseLastSystemError("SystemTimeToFileTime");
    // The local fields are read back as if they were UTC, so 12:00 shown as 14:00 gives two hours
    // of ticks; west of UTC the result is negative.
    return ticksOf(localTime) - utcTicks;
}

}  // namespace

SYSTEMTIME LocalTimes::localOf(const FILETIME& utc)
{
    // To the millisecond, as the system turns it.
    const std::int64_t ticks = ticksOf(utc) / ticksPerMillisecond * ticksPerMillisecond;
    const std::int64_t number = ticks / ticksPerDay;
    const auto known =
        std::find_if(days_.begin(), days_.end(), [number](const Day& day) { return day.number == number; });
    if (known == days_.end()) {
        // Asked before the day is recorded: a time the system refuses throws and leaves no entry.
        const SYSTEMTIME local = askedLocalOf(ticks);
        // The last day file times reach ends past what the system turns.
        if (number < lastDay)
            days_.push_back({number, Day::seenOnce, 0});
        return local;
    }
    Day& day = *known;
    if (day.offsetIs == Day::seenOnce) {
        const std::int64_t firstMoment = number * ticksPerDay;
        day.offset = offsetAt(firstMoment);
        // One hour at the first millisecond but two at the last marks the day as changed, and its
        // times go on being asked about one by one.
        day.offsetIs = day.offset == offsetAt(firstMoment + ticksPerDay - ticksPerMillisecond) ? Day::heldAllDay
                                                                                               : Day::changedThatDay;
    }
    // The sum may cross midnight: 23:30 at one hour ahead becomes 00:30 on the next date.
    if (day.offsetIs == Day::heldAllDay)
        return systemTimeOf(ticks + day.offset);
    return askedLocalOf(ticks);
}

void LocalTimes::forget()
{
    days_.clear();
}
