#pragma once

#include <sys/types.h>

// The user an ordinary account stands for where the tests run as root.
inline constexpr uid_t ordinaryUser = 65534;  // nobody

// Runs the current test again, in a process of its own as the ordinary user,
// and expects it to pass there (a skip does not count). For root only: root
// passes permission checks an ordinary user meets.
void expectPassesAsOrdinaryUser();
