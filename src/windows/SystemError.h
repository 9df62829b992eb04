#pragma once

#include <windows.h>

namespace platform::native {

// Throws `code` as a std::system_error from `call`, for a refusal the program
// decides itself or an error a call reports other than through GetLastError.
[[noreturn]] void raiseSystemError(DWORD code, const char* call);

}  // namespace platform::native
