#pragma once

#include "platform/Translation.h"

#include <windows.h>

#include <string>
#include <string_view>

// The decisions behind the file calls, apart from the calls themselves so that
// each can be checked against every case, including those (links, junctions,
// devices of every kind) that a test machine cannot make.
namespace platform::native {

struct Refused {
    DWORD code;  // the error to report; 0 when the object may be cut
    TextToTranslate words;  // the program's own, said of the file
};

// Why an opened object may not be cut. `attributes` is looked at only for a
// disk file.
Refused refusal(DWORD fileType, DWORD attributes);

// Words for a name the program refuses without opening it: a device's.
inline constexpr TextToTranslate deviceWords = TextToTranslate("Refusal", "is a device or pipe; only disk files are erased");

// The \\?\ form of a full path as GetFullPathNameW gives it, which the system
// takes at any length and without a second normalisation; a \\?\ path is kept
// as given. Empty when the path leads to a device, a pipe or a mailslot rather
// than to a file on a volume: such a name is refused before it is opened.
std::wstring extendedPath(std::wstring_view fullPath);

}  // namespace platform::native
