#pragma once

#include "platform/FileCalls.h"

#include <ostream>

// A failure at one step of erasing the middle of three files, counted over
// the whole run: two opens and two closes per file, then its deletion.
struct StepFault {
    const char* name;
    platform::FileCall call;
    int occurrence;
    bool beforeAnyCut;  // whether the file keeps its content
};

inline void PrintTo(const StepFault& fault, std::ostream* out)
{
    *out << fault.name;
}

inline const StepFault stepFaults[] = {
    {"FirstOpen", platform::FileCall::Open, 3, true},
    {"FirstClose", platform::FileCall::Close, 3, false},
    {"SecondOpen", platform::FileCall::Open, 4, false},
    {"SecondClose", platform::FileCall::Close, 4, false},
    {"Delete", platform::FileCall::Delete, 2, false},
};
