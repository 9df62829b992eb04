#include "FolderRules.h"

#include <windows.h>

#include <algorithm>

namespace platform::native {

namespace {

// One spelling of a folder: without the \\?\ prefix (\\?\UNC\ back to \\)
// and without trailing backslashes.
std::wstring_view plain(std::wstring_view path, std::wstring& unc)
{
    if (path.starts_with(L"\\\\?\\")) {
        path.remove_prefix(4);
        if (CompareStringOrdinal(path.data(), std::min<int>(4, static_cast<int>(path.size())), L"UNC\\", 4, TRUE) ==
            CSTR_EQUAL) {
            unc = L"\\\\" + std::wstring(path.substr(4));
            path = unc;
        }
    }
    while (!path.empty() && path.back() == L'\\')
        path.remove_suffix(1);
    return path;
}

bool isRoot(std::wstring_view path)
{
    // "C:"
    if (path.size() == 2 && path[1] == L':')
        return true;
    // "\\server\share": a share is the root of what it shares.
    if (path.starts_with(L"\\\\")) {
        const std::size_t server = path.find(L'\\', 2);
        return server == std::wstring_view::npos || path.find(L'\\', server + 1) == std::wstring_view::npos;
    }
    // "Volume{...}", a volume named without a drive letter.
    return path.find(L'\\') == std::wstring_view::npos;
}

bool sameText(std::wstring_view a, std::wstring_view b)
{
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// Emptying `folder` would empty `kept` too: it is `kept` or holds it.
bool reaches(std::wstring_view folder, std::wstring_view kept)
{
    if (kept.size() < folder.size() || !sameText(folder, kept.substr(0, folder.size())))
        return false;
    return kept.size() == folder.size() || kept[folder.size()] == L'\\';
}

}  // namespace

bool isNeverEmptied(std::wstring_view finalPath, const std::vector<std::wstring>& systemFolders)
{
    std::wstring unc;
    const std::wstring_view folder = plain(finalPath, unc);
    if (isRoot(folder))
        return true;
    return std::any_of(systemFolders.cbegin(), systemFolders.cend(), [folder](const std::wstring& system) {
        std::wstring systemUnc;
        return reaches(folder, plain(system, systemUnc));
    });
}

bool isWalkedInto(unsigned long attributes)
{
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

}  // namespace platform::native
