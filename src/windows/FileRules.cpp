#include "FileRules.h"

#include "platform/Refusal.h"

namespace platform::native {

namespace {

constexpr std::wstring_view verbatimPrefix = L"\\\\?\\";
constexpr std::wstring_view devicePrefix = L"\\\\.\\";
constexpr std::wstring_view uncPrefix = L"\\\\";

// The names compared here are ASCII; the system's own case folding is not needed.
wchar_t folded(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool startsWithIgnoringCase(std::wstring_view text, std::wstring_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (folded(text[i]) != folded(prefix[i]))
            return false;
    return true;
}

// "X:\..."
bool isDrivePath(std::wstring_view path)
{
    if (path.size() < 3 || path[1] != L':' || path[2] != L'\\')
        return false;
    const wchar_t letter = path[0];
    return (letter >= L'A' && letter <= L'Z') || (letter >= L'a' && letter <= L'z');
}

// "server\share\..." without its leading backslashes. A server's PIPE and
// MAILSLOT are not shares with files but its pipes and mailslots.
bool isFileShare(std::wstring_view uncPath)
{
    const std::size_t server = uncPath.find(L'\\');
    if (server == std::wstring_view::npos)
        return true;
    std::wstring_view share = uncPath.substr(server + 1);
    share = share.substr(0, share.find(L'\\'));
    const auto named = [share](std::wstring_view name) {
        return share.size() == name.size() && startsWithIgnoringCase(share, name);
    };
    return !named(L"pipe") && !named(L"mailslot");
}

}  // namespace

Refused refusal(DWORD fileType, DWORD attributes)
{
    // Consoles, serial ports, the null device, pipes: nothing there to erase.
    if (fileType != FILE_TYPE_DISK)
        return {ERROR_NOT_SUPPORTED, deviceWords};
    // Opened as itself, a link or junction would be cut in place of the file it
    // names, and followed it could lead anywhere. Whatever else it is, it stays.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return {ERROR_CANT_RESOLVE_FILENAME, TextToTranslate("Refusal", "is a symbolic link or junction; links are not followed")};
    // What CreateFile with CREATE_ALWAYS answers for a folder, a read-only file,
    // and a hidden or system file when the call does not repeat those attributes.
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return {ERROR_ACCESS_DENIED, refused::folder};
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return {ERROR_ACCESS_DENIED, refused::readOnly};
    if (attributes & FILE_ATTRIBUTE_HIDDEN)
        return {ERROR_ACCESS_DENIED, TextToTranslate("Refusal", "is hidden; kept")};
    if (attributes & FILE_ATTRIBUTE_SYSTEM)
        return {ERROR_ACCESS_DENIED, TextToTranslate("Refusal", "is a system file; kept")};
    return {0, {nullptr, nullptr}};
}

std::wstring extendedPath(std::wstring_view fullPath)
{
    if (startsWithIgnoringCase(fullPath, verbatimPrefix)) {
        const std::wstring_view rest = fullPath.substr(verbatimPrefix.size());
        const bool onVolume = isDrivePath(rest) || startsWithIgnoringCase(rest, L"Volume{") ||
                              (startsWithIgnoringCase(rest, L"UNC\\") && isFileShare(rest.substr(4)));
        return onVolume ? std::wstring(fullPath) : std::wstring();
    }
    // \\.\C:\... is a drive path already normalised; any other \\.\ name is a device.
    if (startsWithIgnoringCase(fullPath, devicePrefix)) {
        const std::wstring_view rest = fullPath.substr(devicePrefix.size());
        return isDrivePath(rest) ? std::wstring(verbatimPrefix) + std::wstring(rest) : std::wstring();
    }
    if (isDrivePath(fullPath))
        return std::wstring(verbatimPrefix) + std::wstring(fullPath);
    if (startsWithIgnoringCase(fullPath, uncPrefix)) {
        const std::wstring_view rest = fullPath.substr(uncPrefix.size());
        return isFileShare(rest) ? std::wstring(verbatimPrefix) + L"UNC\\" + std::wstring(rest) : std::wstring();
    }
    // GetFullPathNameW gives nothing else for a name on a volume.
    return {};
}

}  // namespace platform::native
