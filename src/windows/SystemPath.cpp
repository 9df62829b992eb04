#include "SystemPath.h"

#include "FileRules.h"
#include "SystemError.h"
#include "Utf16.h"
#include "platform/Native.h"

#include <windows.h>

namespace platform::native {

namespace {

std::wstring fullPath(const std::wstring& path)
{
    // Already in the form the system takes without normalising: as the user gave it.
    if (path.starts_with(L"\\\\?\\"))
        return path;
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0)
            raiseLastSystemError("GetFullPathNameW");
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        // Too small: `length` counts the terminating NUL.
        full.resize(length);
    }
}

}  // namespace

bool isWellFormedName(std::string_view path)
{
    return !path.empty() && path.find('\0') == std::string_view::npos;
}

std::string completePath(const std::string& path)
{
    // A name that names nothing stays as it is, for the list to leave out.
    if (!isWellFormedName(path))
        return path;
    return narrow(fullPath(widen(path)));
}

std::wstring volumePath(const std::string& path, const char* call)
{
    if (!isWellFormedName(path))
        raiseSystemError(ERROR_INVALID_NAME, call);
    return extendedPath(fullPath(widen(path)));
}

std::wstring systemPath(const std::string& path, const char* call)
{
    std::wstring extended = volumePath(path, call);
    if (extended.empty())
        raiseRefusal(ERROR_NOT_SUPPORTED, deviceWords, call);
    return extended;
}

}  // namespace platform::native
