/*
 * Narrows a prefix of the first text row by row, then trims it to end at a separator.
 */
#include "SharedFolder.h"

#include <cstring>

std::optional<std::size_t> sharedFolderLength(const std::vector<platform::native::ListRowText>& rows,
                                              std::string_view separators, const std::function<bool()>& goOn)
{
    constexpr std::size_t rowsBetweenQuestions = 64;
    if (rows.empty())
        return 0;
    const char* const first = rows.front().text;
    std::size_t shared = std::strlen(first);
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const platform::native::ListRowText& row = rows[at];
        if (at % rowsBetweenQuestions == 0 && !goOn())
            return std::nullopt;
        if (std::strncmp(row.text, first, shared) == 0)
            continue;
        std::size_t same = 0;
        // The terminating null of a shorter text differs from first[same], so the scan stops
        // there.
        while (same < shared && row.text[same] == first[same])
            ++same;
        shared = same;
    }
    // With "/" as separator, "/a/bc" and "/a/bd" share 4 bytes, cut to 3: "/a/".
    while (shared > 0 && separators.find(first[shared - 1]) == std::string_view::npos)
        --shared;
    return shared;
}
