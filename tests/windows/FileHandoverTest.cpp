// What a window takes from a handover message another start sends: the paths
// whole, whatever their characters, and nothing at all from a message of the
// wrong kind, size or shape.
#include "FileHandover.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct Case {
    const char* what;
    ULONG_PTR tag;
    std::wstring payload;
    std::optional<std::vector<std::string>> taken;
};

std::optional<std::vector<std::string>> read(ULONG_PTR tag, std::wstring payload)
{
    COPYDATASTRUCT message{tag, static_cast<DWORD>(payload.size() * sizeof(wchar_t)), payload.data()};
    return handedOverFiles(message);
}

TEST(FileHandover, TakesWellFormedListsOnly)
{
    const std::vector<Case> cases{
        {"one path", handoverTag, L"C:\\d\\a b.txt\0"s, std::vector<std::string>{"C:\\d\\a b.txt"}},
        {"quotes, commas and other scripts", handoverTag, L"C:\\l'été, 中文.txt\0\\\\srv\\share\\Ελ.txt\0"s,
         std::vector<std::string>{"C:\\l'été, 中文.txt", "\\\\srv\\share\\Ελ.txt"}},
        {"another program's message", handoverTag + 1, L"C:\\a\0"s, std::nullopt},
        {"nothing", handoverTag, L""s, std::nullopt},
        {"an unended path", handoverTag, L"C:\\a\0C:\\b"s, std::nullopt},
        {"an empty path", handoverTag, L"C:\\a\0\0C:\\b\0"s, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read(c.tag, c.payload), c.taken) << c.what;
}

TEST(FileHandover, RefusesBrokenSizes)
{
    wchar_t path[] = L"C:\\a";
    // Half a character.
    COPYDATASTRUCT odd{handoverTag, sizeof path - 1, path};
    EXPECT_EQ(handedOverFiles(odd), std::nullopt);
    // A size with no data behind it.
    COPYDATASTRUCT missing{handoverTag, sizeof path, nullptr};
    EXPECT_EQ(handedOverFiles(missing), std::nullopt);
    // Past the bound, refused before a byte is read.
    COPYDATASTRUCT huge{handoverTag, 0x7FFFFFFE, path};
    EXPECT_EQ(handedOverFiles(huge), std::nullopt);
}

}  // namespace
