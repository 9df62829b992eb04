#pragma once

#include <string>
#include <string_view>
#include <vector>

// The decision behind a folder walk, apart from the calls, so that it can be
// checked for every folder it names, on any machine.
namespace platform::native {

// Whether the folder whose real path is `realPath` must never be emptied:
// the root of a file system, one of the system's own folders or one of
// `homes` (each a real path too), or a folder that holds one of those. A
// folder below one of them is not refused for that.
bool isNeverEmptied(std::string_view realPath, const std::vector<std::string>& homes, bool fileSystemRoot);

}  // namespace platform::native
