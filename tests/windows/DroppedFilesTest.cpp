// A drop list read from the block Explorer makes, as it comes: wide or in the
// ANSI code page, and from a program that made it wrong.
#include "DroppedFiles.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A drop list block: the header, saying the names begin at `statedOffset`,
// then `names` as they are, from `offset`.
HDROP dropBlock(const std::string& names, bool wide, DWORD offset, DWORD statedOffset)
{
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, offset + names.size());
    auto* const bytes = static_cast<char*>(GlobalLock(memory));
    DROPFILES header{};
    header.pFiles = statedOffset;
    header.fWide = wide;
    std::memcpy(bytes, &header, sizeof header);
    std::memcpy(bytes + offset, names.data(), names.size());
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

// `text` as UTF-16 bytes, NULs included.
std::string utf16(const std::wstring& text)
{
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)};
}

struct Block {
    const char* name;
    std::string names;
    bool wide;
    DWORD offset;
    DWORD statedOffset;
    std::vector<std::string> expected;
};

constexpr DWORD afterHeader = sizeof(DROPFILES);

const Block blocks[] = {
    {"wide, in its order, duplicates kept",
     utf16(std::wstring(L"C:\\b.txt\0C:\\\x0421\x0442.txt\0C:\\a.txt\0C:\\b.txt\0\0", 38)), true, afterHeader, afterHeader,
     {"C:\\b.txt", "C:\\\xd0\xa1\xd1\x82.txt", "C:\\a.txt", "C:\\b.txt"}},
    {"ANSI, from an older program", std::string("C:\\one.txt\0C:\\two.txt\0\0", 24), false, afterHeader, afterHeader,
     {"C:\\one.txt", "C:\\two.txt"}},
    {"names further on than the header's end", std::string("C:\\x\0\0", 6), false, afterHeader + 8, afterHeader + 8,
     {"C:\\x"}},
    {"an empty list", utf16(std::wstring(L"\0\0", 2)), true, afterHeader, afterHeader, {}},
    {"the last name cut off by the block's end", utf16(std::wstring(L"C:\\whole\0C:\\cut", 15)), true, afterHeader,
     afterHeader, {"C:\\whole"}},
    {"names said to begin past the block", std::string("C:\\x\0\0", 6), false, afterHeader, 4096, {}},
};

TEST(DroppedFilesTest, ReadsTheBlockAsItIsWithinItsBounds)
{
    for (const Block& block : blocks) {
        SCOPED_TRACE(block.name);
        const HDROP drop = dropBlock(block.names, block.wide, block.offset, block.statedOffset);
        EXPECT_EQ(filesOf(drop), block.expected);
        GlobalFree(drop);
    }
}

}  // namespace
