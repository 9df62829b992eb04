#pragma once

#include "platform/Translation.h"

#include <windows.h>

namespace platform::native {

// Throws `code` as a std::system_error from `call`, for a refusal the program
// decides itself or an error a call reports other than through GetLastError.
[[noreturn]] void raiseSystemError(DWORD code, const char* call);
// Throws `code` from `call` as a refusal of the program's own, in its `words`.
[[noreturn]] void raiseRefusal(DWORD code, const TextToTranslate& words, const char* call);

}  // namespace platform::native
