#include "BareErase.h"

#include "platform/Native.h"

#include <windows.h>

namespace {

[[noreturn]] void fail(const char* call)
{
    platform::native::raiseLastSystemError(call);
}

void cutToZero(const std::wstring& path)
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
    FILE_END_OF_FILE_INFO end{};
    if (!SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end))
        fail("SetFileInformationByHandle");
    if (!CloseHandle(file))
        fail("CloseHandle");
}

}  // namespace

void eraseBareFile(const std::wstring& path)
{
    cutToZero(path);
    cutToZero(path);
    if (!DeleteFileW(path.c_str()))
        fail("DeleteFileW");
}

void eraseBare(const std::vector<std::wstring>& paths)
{
    for (const std::wstring& path : paths)
        eraseBareFile(path);
}
