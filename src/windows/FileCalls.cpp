#include "FileRules.h"
#include "SystemError.h"
#include "SystemPath.h"
#include "platform/Native.h"
#include "platform/Refusal.h"

#include <windows.h>

#include <string>
#include <utility>

namespace platform::native {

namespace {

// Closes the handle on every refusal and failure; release() hands it on.
class OwnedHandle {
public:
    explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    ~OwnedHandle()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    HANDLE get() const { return handle_; }
    HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }

private:
    HANDLE handle_;
};

HANDLE openFile(const std::wstring& path, DWORD disposition)
{
    // The access, sharing and attributes of the plain CREATE_ALWAYS open;
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link as itself, to be refused rather
    // than followed. A folder fails to open (no FILE_FLAG_BACKUP_SEMANTICS),
    // with the same ERROR_ACCESS_DENIED as CREATE_ALWAYS gives.
    return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

Refused refusalOf(HANDLE file)
{
    SetLastError(NO_ERROR);
    const DWORD type = GetFileType(file);
    if (type == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR)
        raiseLastSystemError("GetFileType");
    FILE_ATTRIBUTE_TAG_INFO info{};
    // A device or pipe has no attributes to ask for, and needs none.
    if (type == FILE_TYPE_DISK && !GetFileInformationByHandleEx(file, FileAttributeTagInfo, &info, sizeof info))
        raiseLastSystemError("GetFileInformationByHandleEx");
    return refusal(type, info.FileAttributes);
}

bool isFolder(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

FileId openForTruncating(const std::string& path)
{
    const std::wstring name = systemPath(path, "CreateFileW");
    // Opened once and cut through the same handle: what is cut is exactly what
    // was inspected, whatever happens to the name meanwhile.
    OwnedHandle file(openFile(name, OPEN_EXISTING));
    if (file.get() == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A folder does not open as a file at all; said so in the program's
        // words, as the refusal it amounts to.
        if (error == ERROR_ACCESS_DENIED && isFolder(name))
            raiseRefusal(error, refused::folder, "CreateFileW");
        if (error != ERROR_FILE_NOT_FOUND)
            raiseSystemError(error, "CreateFileW");
        // CREATE_NEW: if something appeared at the name meanwhile, it is not
        // ours to cut. A missing folder stays a failure (ERROR_PATH_NOT_FOUND).
        const HANDLE created = openFile(name, CREATE_NEW);
        if (created == INVALID_HANDLE_VALUE)
            raiseLastSystemError("CreateFileW");
        return reinterpret_cast<FileId>(created);
    }
    if (const Refused why = refusalOf(file.get()); why.code != 0)
        raiseRefusal(why.code, why.words, "CreateFileW");
    FILE_END_OF_FILE_INFO end{};
    if (!SetFileInformationByHandle(file.get(), FileEndOfFileInfo, &end, sizeof end))
        raiseLastSystemError("SetFileInformationByHandle");
    return reinterpret_cast<FileId>(file.release());
}

void closeFile(FileId file)
{
    if (!CloseHandle(reinterpret_cast<HANDLE>(file)))
        raiseLastSystemError("CloseHandle");
}

void closeFileQuietly(FileId file) noexcept
{
    CloseHandle(reinterpret_cast<HANDLE>(file));
}

bool isChoosableFile(const std::string& path)
{
    // What cannot be named, and devices, are nothing the chooser gives.
    if (!isWellFormedName(path))
        return false;
    const std::wstring name = volumePath(path, "GetFileAttributesW");
    if (name.empty())
        return false;
    const DWORD attributes = GetFileAttributesW(name.c_str());
    // A junction or a link to a folder is not walked: it is listed as itself.
    return attributes != INVALID_FILE_ATTRIBUTES &&
           ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0);
}

void deleteFile(const std::string& path)
{
    // DeleteFileW removes a link itself, never what it names.
    if (!DeleteFileW(systemPath(path, "DeleteFileW").c_str()))
        raiseLastSystemError("DeleteFileW");
}

}  // namespace platform::native
