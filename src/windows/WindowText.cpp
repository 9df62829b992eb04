#include "WindowText.h"

#include "Utf16.h"
#include "platform/Native.h"

using platform::native::raiseLastSystemError;

std::string windowText(HWND window)
{
    // Both calls answer 0 for an empty text as well as for a failure.
    SetLastError(ERROR_SUCCESS);
    const int length = GetWindowTextLengthW(window);
    if (length == 0) {
        if (GetLastError() != ERROR_SUCCESS)
            raiseLastSystemError("GetWindowTextLengthW");
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    if (copied == 0 && GetLastError() != ERROR_SUCCESS)
        raiseLastSystemError("GetWindowTextW");
    text.resize(static_cast<std::size_t>(copied));
    return narrow(text);
}

void setWindowText(HWND window, std::string_view text)
{
    if (!SetWindowTextW(window, widen(text).c_str()))
        raiseLastSystemError("SetWindowTextW");
}
