#pragma once

#include "Figures.h"

// Runs the measurement in a fresh process of this program, so no earlier
// peak hides this one.
ListMemory measureListMemory(int entries);

// The child's side, started with memoryChildOption: lists `entries` paths
// through "&Add files" and prints the peak growth and the text bytes.
int runMemoryChild(int entries);

inline constexpr char memoryChildOption[] = "--memory-child";
