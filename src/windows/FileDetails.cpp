#include "FileDetails.h"

#include "SystemPath.h"
#include "Utf16.h"
#include "platform/Native.h"
#include "platform/Translation.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

using platform::native::raiseLastSystemError;

namespace {

// What the erase refuses instead of a file: named plainly, as the rest of the
// window's texts, in the words the Linux program uses.
constexpr platform::TextToTranslate linkType("FileDetails", "Link");
constexpr platform::TextToTranslate folderType("FileDetails", "Folder");
constexpr platform::TextToTranslate deviceType("FileDetails", "Device");

std::wstring typeWord(const platform::TextToTranslate& word)
{
    return widen(platform::translate(word));
}

// Nothing stands at the name any more: the file, its folder, its drive or its
// share went away since it was listed.
bool isGone(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_NOT_READY:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_NETNAME_DELETED:
    case ERROR_DEV_NOT_EXIST:
        return true;
    default:
        return false;
    }
}

// The entry itself, never what a link names; nullopt when it is gone.
std::optional<WIN32_FILE_ATTRIBUTE_DATA> entryAt(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA entry{};
    if (GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &entry))
        return entry;
    if (GetLastError() == ERROR_SHARING_VIOLATION) {
        // A file the system holds open with no sharing at all (the paging
        // file) keeps even its attributes to itself; its folder's listing
        // still has them.
        WIN32_FIND_DATAW found{};
        const HANDLE search =
            FindFirstFileExW(path.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
        if (search == INVALID_HANDLE_VALUE)
            raiseLastSystemError("FindFirstFileExW");
        FindClose(search);
        return WIN32_FILE_ATTRIBUTE_DATA{found.dwFileAttributes, found.ftCreationTime, found.ftLastAccessTime,
                                         found.ftLastWriteTime, found.nFileSizeHigh, found.nFileSizeLow};
    }
    if (isGone(GetLastError()))
        return std::nullopt;
    raiseLastSystemError("GetFileAttributesExW");
}

// Explorer's Size column: whole kilobytes, rounded up, so that sizes line up
// and compare at a glance, where its status bar's "1.50 KB" would not.
std::wstring sizeText(ULONGLONG bytes)
{
    std::array<wchar_t, 64> text{};
    if (StrFormatKBSizeW(static_cast<LONGLONG>(bytes), text.data(), static_cast<UINT>(text.size())) == nullptr)
        raiseLastSystemError("StrFormatKBSizeW");
    return text.data();
}

// By name alone: nothing is opened, and the shell's handlers for the type
// never run. The shell reads the name from the registry, a dozen reads that
// take as long as the rest of a row's details many times over; as it goes by
// the extension alone, each extension's is asked for once.
std::wstring typeName(std::wstring_view name)
{
    const std::wstring file(name);
    thread_local std::unordered_map<std::wstring, std::wstring> byExtension;
    const std::wstring extension = PathFindExtensionW(file.c_str());
    if (const auto known = byExtension.find(extension); known != byExtension.end())
        return known->second;
    SHFILEINFOW info{};
    if (SHGetFileInfoW(file.c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof info,
                       SHGFI_TYPENAME | SHGFI_USEFILEATTRIBUTES) == 0)
        raiseLastSystemError("SHGetFileInfoW");
    return byExtension.emplace(extension, info.szTypeName).first->second;
}

// The text a call of the GetDateFormatEx kind writes, asked for its length
// first.
template <typename Call>
std::wstring written(Call call, const char* callName)
{
    const int length = call(nullptr, 0);
    if (length == 0)
        raiseLastSystemError(callName);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    const int copied = call(text.data(), length);
    if (copied == 0)
        raiseLastSystemError(callName);
    // Both lengths count the terminating NUL.
    text.resize(static_cast<std::size_t>(copied) - 1);
    return text;
}

std::wstring dateText(const FILETIME& time, LocalTimes& localTimes)
{
    // By the time zone's rule for that date, as Explorer shows it, not by
    // the offset in force today.
    const SYSTEMTIME local = localTimes.localOf(time);
    // Read each time: the user may change the formats while the list is up.
    const std::wstring shortTime = written(
        [](wchar_t* text, int size) {
            return GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTTIME, text, size);
        },
        "GetLocaleInfoEx");
    const std::wstring day = written(
        [&local](wchar_t* text, int size) {
            return GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &local, nullptr, text, size, nullptr);
        },
        "GetDateFormatEx");
    const std::wstring hour = written(
        [&local, &shortTime](wchar_t* text, int size) {
            return GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &local, shortTime.c_str(), text, size);
        },
        "GetTimeFormatEx");
    return day + L' ' + hour;
}

}  // namespace

FileDetails detailsOf(const std::string& path)
{
    LocalTimes localTimes;
    return detailsOf(path, localTimes);
}

FileDetails detailsOf(const std::string& path, LocalTimes& localTimes)
{
    if (!platform::native::isWellFormedName(path))
        return {};
    const std::wstring name = platform::native::volumePath(path, "GetFileAttributesExW");
    // Not a file on a volume: nothing is asked of it.
    if (name.empty())
        return {{}, typeWord(deviceType), {}};
    const std::optional<WIN32_FILE_ATTRIBUTE_DATA> entry = entryAt(name);
    if (!entry)
        return {};
    return detailsOf(std::wstring_view(name).substr(name.find_last_of(L'\\') + 1), *entry, localTimes);
}

FileDetails detailsOf(std::wstring_view name, const WIN32_FILE_ATTRIBUTE_DATA& entry, LocalTimes& localTimes)
{
    const std::wstring date = dateText(entry.ftLastWriteTime, localTimes);
    // A link or junction is refused as one whatever it names, a folder too;
    // the size of either is not what an erase would write over.
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return {{}, typeWord(linkType), date};
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return {{}, typeWord(folderType), date};
    const ULONGLONG size = (ULONGLONG{entry.nFileSizeHigh} << 32) | entry.nFileSizeLow;
    return {sizeText(size), typeName(name), date};
}
