#pragma once

#include <system_error>

namespace platform {

// Every failed system call leaves the program as a std::system_error carrying
// errno, so the erase run's guards see one kind of failure whatever failed.
[[noreturn]] void raiseSystemError(int code, const char* call);
[[noreturn]] void raiseLastSystemError(const char* call);

}  // namespace platform
