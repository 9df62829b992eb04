// The details the list shows of each entry, read from real file states in a
// folder of the test's own, and worked out for the directory entries no test
// machine can make (links, junctions, files beyond 4 GB). What the system
// itself says of the same size, name and time is the measure: the details
// are to read as Explorer's do, in the user's formats.
#include "DetailsPrinter.h"
#include "FileDetails.h"
#include "Utf16.h"
#include "platform/Native.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>
#include <shlwapi.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace {

[[noreturn]] void fail(const char* call)
{
    platform::native::raiseLastSystemError(call);
}

// ---------------------------------------------------------------------------
// What the system says.

std::wstring kilobytes(ULONGLONG bytes)
{
    std::array<wchar_t, 64> text{};
    if (StrFormatKBSizeW(static_cast<LONGLONG>(bytes), text.data(), static_cast<UINT>(text.size())) == nullptr)
        fail("StrFormatKBSizeW");
    return text.data();
}

std::wstring typeNameOf(const std::wstring& name)
{
    SHFILEINFOW info{};
    if (SHGetFileInfoW(name.c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof info,
                       SHGFI_TYPENAME | SHGFI_USEFILEATTRIBUTES) == 0)
        fail("SHGetFileInfoW");
    return info.szTypeName;
}

std::wstring localeText(LCTYPE item)
{
    std::array<wchar_t, 128> text{};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, text.data(), static_cast<int>(text.size())) == 0)
        fail("GetLocaleInfoEx");
    return text.data();
}

// `utc` in the user's short date and short time, in the local time zone.
std::wstring shortDateTime(const SYSTEMTIME& utc)
{
    SYSTEMTIME local{};
    if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        fail("SystemTimeToTzSpecificLocalTime");
    std::array<wchar_t, 128> day{};
    std::array<wchar_t, 128> hour{};
    if (GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &local, localeText(LOCALE_SSHORTDATE).c_str(), day.data(),
                        static_cast<int>(day.size()), nullptr) == 0)
        fail("GetDateFormatEx");
    if (GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &local, localeText(LOCALE_SSHORTTIME).c_str(), hour.data(),
                        static_cast<int>(hour.size())) == 0)
        fail("GetTimeFormatEx");
    return std::wstring(day.data()) + L' ' + hour.data();
}

FILETIME fileTime(const SYSTEMTIME& utc)
{
    FILETIME time{};
    if (!SystemTimeToFileTime(&utc, &time))
        fail("SystemTimeToFileTime");
    return time;
}

// With seconds, which the short time leaves out, and apart from the other
// times an entry keeps, so that the wrong one would show.
const SYSTEMTIME written{2021, 6, 2, 15, 14, 34, 56, 0};
const SYSTEMTIME created{2003, 2, 1, 4, 8, 9, 10, 0};
const SYSTEMTIME accessed{2019, 11, 5, 22, 3, 4, 5, 0};

// Sets the three times of the entry at `path`, a file or a folder.
void setTimes(const std::string& path)
{
    const HANDLE entry = CreateFileW(widen(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (entry == INVALID_HANDLE_VALUE)
        fail("CreateFileW");
    const FILETIME creation = fileTime(created);
    const FILETIME access = fileTime(accessed);
    const FILETIME write = fileTime(written);
    const BOOL set = SetFileTime(entry, &creation, &access, &write);
    CloseHandle(entry);
    if (!set)
        fail("SetFileTime");
}

// ---------------------------------------------------------------------------
// Real entries.

struct EntryState {
    const char* name;
    // Builds the state; gives the path as listed.
    std::function<std::string(const ScratchFolder&)> make;
    // The details expected of it, from what the system says.
    std::function<FileDetails()> expected;
};

auto fileOf(std::size_t bytes, std::string name)
{
    return [bytes, name](const ScratchFolder& folder) {
        const std::string path = folder.write(name, std::string(bytes, 'x'));
        setTimes(path);
        return path;
    };
}

auto fileDetails(ULONGLONG bytes, std::wstring name)
{
    return [bytes, name] { return FileDetails{kilobytes(bytes), typeNameOf(name), shortDateTime(written)}; };
}

const auto blank = [] { return FileDetails{}; };

const EntryState entryStates[] = {
    {"empty file", fileOf(0, "empty.txt"), fileDetails(0, L"empty.txt")},
    {"a kilobyte and a half", fileOf(1536, "half.txt"), fileDetails(1536, L"half.txt")},
    {"just over a kilobyte, rounded up", fileOf(1025, "over.dat"), fileDetails(1025, L"over.dat")},
    {"no extension", fileOf(10, "README"), fileDetails(10, L"README")},
    {"upper-case extension", fileOf(10, "LOUD.TXT"), fileDetails(10, L"LOUD.TXT")},
    {"folder",
     [](const ScratchFolder& folder) {
         const std::string path = folder.folder("sub");
         setTimes(path);
         return path;
     },
     [] { return FileDetails{L"", L"Folder", shortDateTime(written)}; }},
    {"missing file", [](const ScratchFolder& folder) { return folder.path("gone.txt"); }, blank},
    {"missing folder", [](const ScratchFolder& folder) { return folder.path("gone\\file.txt"); }, blank},
    {"device name in a folder", [](const ScratchFolder& folder) { return folder.path("NUL"); },
     [] { return FileDetails{L"", L"Device", L""}; }},
    {"device namespace", [](const ScratchFolder&) { return std::string("\\\\.\\NUL"); },
     [] { return FileDetails{L"", L"Device", L""}; }},
};

TEST(FileDetailsTest, ReadsEachEntryAsItStands)
{
    for (const EntryState& row : entryStates) {
        SCOPED_TRACE(row.name);
        const ScratchFolder folder;
        const std::string path = row.make(folder);
        EXPECT_EQ(detailsOf(path), row.expected());
    }
}

// ---------------------------------------------------------------------------
// Directory entries as the system would describe them.

struct DirectoryEntry {
    const char* name;
    const wchar_t* file;
    DWORD attributes;
    ULONGLONG size;
    FileDetails (*expected)(const wchar_t* file, ULONGLONG size);
};

FileDetails asFile(const wchar_t* file, ULONGLONG size)
{
    return {kilobytes(size), typeNameOf(file), shortDateTime(written)};
}

FileDetails asLink(const wchar_t*, ULONGLONG)
{
    return {L"", L"Link", shortDateTime(written)};
}

FileDetails asFolder(const wchar_t*, ULONGLONG)
{
    return {L"", L"Folder", shortDateTime(written)};
}

constexpr DWORD reparse = FILE_ATTRIBUTE_REPARSE_POINT;

const DirectoryEntry directoryEntries[] = {
    {"plain file", L"a.txt", FILE_ATTRIBUTE_ARCHIVE, 1536, asFile},
    {"read-only hidden system file: still a file", L"b.txt",
     FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, 1, asFile},
    {"five gigabytes: the size's high half counts", L"disk.img", FILE_ATTRIBUTE_ARCHIVE, 5ULL << 30, asFile},
    {"just under 4 GB", L"disk.img", FILE_ATTRIBUTE_NORMAL, 0xFFFFFFFFULL, asFile},
    {"folder", L"sub", FILE_ATTRIBUTE_DIRECTORY, 0, asFolder},
    // A link's own size is not what an erase would meet; the erase refuses
    // every reparse point, whatever it leads to.
    {"symbolic link to a file", L"link.txt", reparse | FILE_ATTRIBUTE_ARCHIVE, 0, asLink},
    {"junction, or symbolic link to a folder", L"junction", reparse | FILE_ATTRIBUTE_DIRECTORY, 0, asLink},
    {"link with a size of its own", L"link.bin", reparse, 4096, asLink},
};

TEST(FileDetailsTest, DescribesWhatTheEraseWouldMeet)
{
    for (const DirectoryEntry& row : directoryEntries) {
        SCOPED_TRACE(row.name);
        WIN32_FILE_ATTRIBUTE_DATA entry{};
        entry.dwFileAttributes = row.attributes;
        entry.ftCreationTime = fileTime(created);
        entry.ftLastAccessTime = fileTime(accessed);
        entry.ftLastWriteTime = fileTime(written);
        entry.nFileSizeHigh = static_cast<DWORD>(row.size >> 32);
        entry.nFileSizeLow = static_cast<DWORD>(row.size);
        LocalTimes localTimes;
        EXPECT_EQ(detailsOf(row.file, entry, localTimes), row.expected(row.file, row.size));
    }
}

}  // namespace
