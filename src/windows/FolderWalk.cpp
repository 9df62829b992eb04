#include "FolderRules.h"
#include "SystemPath.h"
#include "Utf16.h"
#include "platform/Native.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <memory>
#include <string>
#include <vector>

namespace platform::native {

namespace {

std::string withoutTrailingSeparators(std::string path)
{
    while (path.size() > 1 && (path.back() == '\\' || path.back() == '/'))
        path.pop_back();
    return path;
}

std::wstring inside(const std::wstring& folder, const wchar_t* name)
{
    return folder.back() == L'\\' ? folder + name : folder + L'\\' + name;
}

struct CloseHandleOf {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
struct CloseSearch {
    void operator()(HANDLE search) const { FindClose(search); }
};

// The path the system resolves `folder` to, junctions and all; as given when
// the system cannot say.
std::wstring finalPathOf(const std::wstring& folder)
{
    const HANDLE opened = CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return folder;
    const std::unique_ptr<void, CloseHandleOf> handle(opened);
    std::wstring final(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(opened, final.data(), static_cast<DWORD>(final.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return folder;
        if (length < final.size()) {
            final.resize(length);
            return final;
        }
        final.resize(length);
    }
}

// The Windows folder, the Program Files folders and the user's profile, as
// the system and the environment name them and as they finally resolve. A folder the system does not
// have (64-bit Program Files for a 32-bit program) is not asked for again.
std::vector<std::wstring> systemFolders()
{
    std::vector<std::wstring> found;
    for (const KNOWNFOLDERID& id : {FOLDERID_Windows, FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86,
                                    FOLDERID_ProgramFilesX64, FOLDERID_Profile}) {
        PWSTR path = nullptr;
        if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path)))
            found.emplace_back(path);
        CoTaskMemFree(path);
    }
    for (const wchar_t* variable : {L"USERPROFILE", L"SystemRoot", L"ProgramFiles", L"ProgramFiles(x86)"}) {
        std::wstring value(MAX_PATH, L'\0');
        const DWORD length = GetEnvironmentVariableW(variable, value.data(), static_cast<DWORD>(value.size()));
        if (length > 0 && length < value.size())
            found.push_back(value.substr(0, length));
    }
    // A handed-over folder is compared by its final path, so each of these
    // is too, beside its spelling: a junction or a short name leads to the
    // same folder.
    const std::size_t named = found.size();
    for (std::size_t at = 0; at < named; ++at)
        found.push_back(finalPathOf(found[at]));
    return found;
}

class Walk {
public:
    explicit Walk(FolderVisitor& visitor) : visitor_(visitor) {}

    // Reports `path` as walked and what it holds once it can be read, then
    // walks each of its folders in turn.
    void folder(const std::wstring& extended, const std::string& path)
    {
        WIN32_FIND_DATAW found{};
        const HANDLE search = FindFirstFileExW(inside(extended, L"*").c_str(), FindExInfoBasic, &found,
                                               FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
        if (search == INVALID_HANDLE_VALUE) {
            visitor_.leftOut(path, false);
            return;
        }
        const std::unique_ptr<void, CloseSearch> searching(search);
        visitor_.folder(path);
        std::vector<std::wstring> subfolders;
        do {
            if (!visitor_.goOn()) {
                stopped_ = true;
                return;
            }
            const std::wstring_view name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            if (isWalkedInto(found.dwFileAttributes))
                subfolders.emplace_back(name);
            else
                visitor_.entry(path + '\\' + narrow(name));
        } while (FindNextFileW(search, &found));
        if (GetLastError() != ERROR_NO_MORE_FILES) {
            visitor_.leftOut(path, false);
            return;
        }
        for (const std::wstring& name : subfolders) {
            if (stopped_)
                return;
            folder(inside(extended, name.c_str()), path + '\\' + narrow(name));
        }
    }

private:
    FolderVisitor& visitor_;
    bool stopped_ = false;
};

}  // namespace

bool walkFolder(const std::string& path, FolderVisitor& visitor)
{
    if (!isWellFormedName(path))
        return false;
    const std::wstring extended = volumePath(path, "FindFirstFileExW");
    // A device, or a folder reached only through a link: not walked.
    const DWORD attributes = extended.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(extended.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !isWalkedInto(attributes))
        return false;
    const std::string folder = withoutTrailingSeparators(path);
    if (isNeverEmptied(finalPathOf(extended), systemFolders()))
        visitor.leftOut(folder, true);
    else
        Walk(visitor).folder(extended, folder);
    return true;
}

std::error_code removeEmptyFolder(const std::string& path)
{
    // RemoveDirectoryW removes nothing but an empty folder, and a junction
    // itself, never what it leads to.
    if (!RemoveDirectoryW(systemPath(path, "RemoveDirectoryW").c_str()))
        return {static_cast<int>(GetLastError()), std::system_category()};
    return {};
}

}  // namespace platform::native
