#include "SystemError.h"

#include "Utf16.h"
#include "platform/Native.h"
#include "platform/Refusal.h"

#include <memory>
#include <system_error>

namespace platform::native {

std::string systemErrorText(const std::error_code& code)
{
    // Codes of the C library's kind (the tests' injected failures among them)
    // have no text of the system's.
    if (code.category() != std::system_category())
        return code.message();
    wchar_t* text = nullptr;
    // Language 0: the user's language, falling back as the system does.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(code.value()), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owned(text, &LocalFree);
    // A code the system has no text for is still reported, by its number.
    if (length == 0)
        return code.message();
    std::wstring_view message(text, length);
    // The system's texts end with a line end.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.remove_suffix(1);
    return narrow(message);
}

void raiseSystemError(DWORD code, const char* call)
{
    throw std::system_error(static_cast<int>(code), std::system_category(), call);
}

void raiseRefusal(DWORD code, const TextToTranslate& words, const char* call)
{
    throw Refusal(std::error_code(static_cast<int>(code), std::system_category()), words, call);
}

void raiseLastSystemError(const char* call)
{
    raiseSystemError(GetLastError(), call);
}

}  // namespace platform::native
