/*
 * Erases files one after another with direct Win32 calls, as a baseline for timing. Each file is
 * cut to zero length twice, through a fresh handle each time, and then deleted by name; a refused
 * file is counted and left in place.
 */
#include "BareErase.h"

#include "platform/Native.h"

#include <windows.h>

namespace {

[[noreturn]] void fail(const char* call)
{
    platform::native::raiseLastSystemError(call);
}

// False when the file is refused.
bool cutToZero(const std::wstring& path)
{
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        fail("CreateFileW");
    if (GetFileType(file) != FILE_TYPE_DISK)
        fail("GetFileType");
    FILE_ATTRIBUTE_TAG_INFO info{};
    if (!GetFileInformationByHandleEx(file, FileAttributeTagInfo, &info, sizeof info))
        fail("GetFileInformationByHandleEx");
    if (info.FileAttributes & FILE_ATTRIBUTE_READONLY) {
        CloseHandle(file);
        return false;
    }
    // The zeroed structure asks for an end of file at 0, which drops the content without writing
    // over it.
    FILE_END_OF_FILE_INFO end{};
    if (!SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end))
        fail("SetFileInformationByHandle");
    // The handle does not share deletion, so it must be closed before DeleteFileW can succeed on
    // the same path.
    if (!CloseHandle(file))
        fail("CloseHandle");
    return true;
}

}  // namespace

int eraseBare(const std::vector<std::wstring>& paths)
{
    int refused = 0;
    for (const std::wstring& path : paths) {
        if (!cutToZero(path)) {
            ++refused;
            continue;
        }
        cutToZero(path);
        if (!DeleteFileW(path.c_str()))
            fail("DeleteFileW");
    }
    return refused;
}
