#pragma once

#include "platform/Translation.h"

#include <system_error>

namespace platform {

// A file the program itself declines to erase: still the system's code for
// the case, so it fails like any other call, and the program's own words for
// it, which say more than the code's generic text.
class Refusal : public std::system_error {
public:
    Refusal(std::error_code code, TextToTranslate words, const char* call)
        : std::system_error(code, call), words_(words)
    {
    }
    // Said of the file, whose path comes before them.
    const TextToTranslate& words() const noexcept { return words_; }

private:
    TextToTranslate words_;
};

// The words of the refusals both systems make.
namespace refused {
inline constexpr TextToTranslate symbolicLink = TextToTranslate("Refusal", "is a symbolic link; links are not followed");
inline constexpr TextToTranslate folder = TextToTranslate("Refusal", "is a folder; folders are not erased");
inline constexpr TextToTranslate readOnly = TextToTranslate("Refusal", "is read-only; kept");
}  // namespace refused

}  // namespace platform
