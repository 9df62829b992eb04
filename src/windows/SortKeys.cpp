#include "SortKeys.h"

#include "Utf16.h"
#include "platform/Native.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

constexpr wchar_t firstPrintable = 0x20;
constexpr wchar_t lastPrintable = 0x7e;
// A sort key's first level ends at the first level separator; its weights
// come two bytes to a character of these.
constexpr BYTE levelSeparator = 0x01;
constexpr std::size_t weightBytes = 2;
constexpr std::size_t prefixWeights = 2 * sizeof(std::uint64_t) / weightBytes;

// The whole sort key of `length` characters of `text` (-1: up to its NUL).
std::vector<BYTE> sortKey(LCID locale, const wchar_t* text, int length)
{
    BYTE local[512];
    int size = LCMapStringW(locale, LCMAP_SORTKEY, text, length, reinterpret_cast<LPWSTR>(local), sizeof local);
    if (size > 0)
        return {local, local + size};
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
        platform::native::raiseLastSystemError("LCMapStringW");
    size = LCMapStringW(locale, LCMAP_SORTKEY, text, length, nullptr, 0);
    std::vector<BYTE> key(static_cast<std::size_t>(size));
    if (size == 0 ||
        LCMapStringW(locale, LCMAP_SORTKEY, text, length, reinterpret_cast<LPWSTR>(key.data()), size) == 0)
        platform::native::raiseLastSystemError("LCMapStringW");
    return key;
}

// The first-level weights at the start of a sort key; nullopt where they do
// not come in whole two-byte weights.
std::optional<std::vector<BYTE>> firstLevel(const std::vector<BYTE>& key)
{
    std::size_t end = 0;
    while (end < key.size() && key[end] != levelSeparator)
        end += weightBytes;
    if (end >= key.size() || key[end] != levelSeparator)
        return std::nullopt;
    return std::vector<BYTE>(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(end));
}

std::uint64_t bigEndian(const BYTE* bytes)
{
    std::uint64_t number = 0;
    for (std::size_t at = 0; at < sizeof number; ++at)
        number = number << 8 | bytes[at];
    return number;
}

}  // namespace

SortKeys::SortKeys(LCID locale) : locale_(locale)
{
    // The table holds where every printable ASCII character has one weight
    // or none on the first level, and no two of them join into one letter or
    // weigh otherwise side by side (ch in Czech, cs in Hungarian).
    std::array<std::vector<BYTE>, 128> levels;
    for (wchar_t c = firstPrintable; c <= lastPrintable; ++c) {
        const auto level = firstLevel(sortKey(locale_, &c, 1));
        if (!level || (level->size() != 0 && level->size() != weightBytes))
            return;
        levels[c] = *level;
        weights_[c] = level->empty() ? 0 : static_cast<std::uint16_t>((*level)[0] << 8 | (*level)[1]);
    }
    for (wchar_t first = firstPrintable; first <= lastPrintable; ++first) {
        for (wchar_t second = firstPrintable; second <= lastPrintable; ++second) {
            const wchar_t pair[] = {first, second};
            std::vector<BYTE> expected = levels[first];
            expected.insert(expected.end(), levels[second].begin(), levels[second].end());
            if (firstLevel(sortKey(locale_, pair, 2)) != expected)
                return;
        }
    }
    weighsAscii_ = true;
}

const SortKeys& SortKeys::current()
{
    // lstrcmpW compares in the thread's locale, the user's unless the
    // thread has chosen another.
    thread_local std::optional<SortKeys> keys;
    const LCID locale = GetThreadLocale();
    if (!keys || keys->locale() != locale)
        keys.emplace(locale);
    return *keys;
}

template <class Char>
bool SortKeys::prefixFromTable(const Char* text, SortKeyPrefix& prefix) const
{
    if (!weighsAscii_)
        return false;
    // A UTF-8 byte outside ASCII is outside the table as well.
    const auto unit = [](Char c) { return static_cast<std::make_unsigned_t<Char>>(c); };
    BYTE bytes[prefixWeights * weightBytes];
    std::size_t weighed = 0;
    const Char* at = text;
    for (; weighed < prefixWeights; ++at) {
        const auto c = unit(*at);
        if (c < firstPrintable || c > lastPrintable)
            return false;
        if (const std::uint16_t weight = weights_[c]; weight != 0) {
            bytes[weighed * weightBytes] = static_cast<BYTE>(weight >> 8);
            bytes[weighed * weightBytes + 1] = static_cast<BYTE>(weight);
            ++weighed;
        }
    }
    // What follows the last character weighed may join it into another letter.
    if (unit(*at) != 0 && (unit(*at) < firstPrintable || unit(*at) > lastPrintable))
        return false;
    prefix = {bigEndian(bytes), bigEndian(bytes + sizeof(std::uint64_t))};
    return true;
}

SortKeyPrefix SortKeys::prefixOf(const wchar_t* text) const
{
    SortKeyPrefix prefix;
    if (prefixFromTable(text, prefix))
        return prefix;
    // A key shorter than the prefix ends in a zero byte: padding it with
    // zeros keeps it below every key that goes on.
    BYTE bytes[2 * sizeof(std::uint64_t)] = {};
    const std::vector<BYTE> key = sortKey(locale_, text, -1);
    std::memcpy(bytes, key.data(), std::min(key.size(), sizeof bytes));
    return {bigEndian(bytes), bigEndian(bytes + sizeof(std::uint64_t))};
}

SortKeyPrefix SortKeys::prefixOf(const char* text) const
{
    SortKeyPrefix prefix;
    if (prefixFromTable(text, prefix))
        return prefix;
    return prefixOf(widen(text).c_str());
}

bool SortKeys::startsAnElement(const wchar_t* text) const
{
    // Printable ASCII never attaches to what precedes it; the hyphen and
    // the apostrophe are weighed by where they stand, the same shift for all.
    if (*text >= firstPrintable && *text <= lastPrintable)
        return true;
    const int length = IS_HIGH_SURROGATE(*text) && IS_LOW_SURROGATE(text[1]) ? 2 : 1;
    const auto level = firstLevel(sortKey(locale_, text, length));
    return level && !level->empty();
}
