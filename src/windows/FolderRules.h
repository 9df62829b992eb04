#pragma once

#include <string>
#include <string_view>
#include <vector>

// The decision behind a folder walk, apart from the calls, so that it can be
// checked for every folder it names, including those a test machine lacks.
namespace platform::native {

// Whether the folder whose final path is `finalPath` (as
// GetFinalPathNameByHandleW gives it, in the \\?\ form or not) must never be
// emptied: the root of a drive, a share or a volume, or one of
// `systemFolders` (the Windows folder, the Program Files folders, the user's
// profile) or a folder that holds one of them. Compared without regard to
// case or trailing backslashes.
bool isNeverEmptied(std::wstring_view finalPath, const std::vector<std::wstring>& systemFolders);

// Whether a walk goes into an entry with these attributes: a folder, but not
// a junction, a link or a mounted volume (a reparse point), which is listed
// as itself.
bool isWalkedInto(unsigned long attributes);

}  // namespace platform::native
