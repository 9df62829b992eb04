#include "UserLocaleSort.h"

#include "platform/Native.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <utility>

namespace {

// Room for a path's sort key before the system is asked how long it is.
constexpr std::size_t keyRoom = 1024;

// Appends the sort key of `wide`, its NUL included, to `keys`.
void appendSortKey(const std::wstring& wide, int length, std::vector<BYTE>& keys)
{
    const std::size_t at = keys.size();
    keys.resize(at + keyRoom);
    int size = LCMapStringEx(LOCALE_NAME_USER_DEFAULT, LCMAP_SORTKEY, wide.data(), length,
                             reinterpret_cast<LPWSTR>(keys.data() + at), static_cast<int>(keyRoom), nullptr,
                             nullptr, 0);
    if (size == 0 && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
        size = LCMapStringEx(LOCALE_NAME_USER_DEFAULT, LCMAP_SORTKEY, wide.data(), length, nullptr, 0, nullptr,
                             nullptr, 0);
        keys.resize(at + static_cast<std::size_t>(size));
        size = LCMapStringEx(LOCALE_NAME_USER_DEFAULT, LCMAP_SORTKEY, wide.data(), length,
                             reinterpret_cast<LPWSTR>(keys.data() + at), size, nullptr, nullptr, 0);
    }
    if (size == 0)
        platform::native::raiseLastSystemError("LCMapStringEx");
    keys.resize(at + static_cast<std::size_t>(size));
}

}  // namespace

std::vector<std::string> sortedInUserLocale(std::vector<std::string> paths)
{
    // Every key in one buffer, each ending in the zero byte that no key
    // holds inside it.
    std::vector<BYTE> keys;
    std::vector<std::size_t> keyAt;
    keyAt.reserve(paths.size());
    std::wstring wide;
    for (const std::string& path : paths) {
        // UTF-16 never needs more units than UTF-8 has bytes.
        wide.resize(path.size());
        const int length = MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(),
                                               static_cast<int>(wide.size()));
        if (length == 0)
            platform::native::raiseLastSystemError("MultiByteToWideChar");
        keyAt.push_back(keys.size());
        appendSortKey(wide, length, keys);
    }
    std::vector<std::uint32_t> order(paths.size());
    std::iota(order.begin(), order.end(), 0u);
    const auto key = [&](std::uint32_t row) { return reinterpret_cast<const char*>(keys.data() + keyAt[row]); };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t left, std::uint32_t right) { return std::strcmp(key(left), key(right)) < 0; });
    std::vector<std::string> sorted;
    sorted.reserve(paths.size());
    for (const std::uint32_t row : order)
        sorted.push_back(std::move(paths[row]));
    return sorted;
}
