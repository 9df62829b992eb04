#pragma once

#include <chrono>

// How long a test waits for something the program is sure to do. It only
// guards against a hang: a busy machine can take seconds over what a quiet
// one does in milliseconds, so no test's verdict may depend on it.
inline constexpr std::chrono::milliseconds hangGuard{60'000};
inline constexpr int hangGuardMs = static_cast<int>(hangGuard.count());
