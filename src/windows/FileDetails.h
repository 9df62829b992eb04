#pragma once

#include "LocalTimes.h"

#include <windows.h>

#include <string>
#include <string_view>

// What the list shows of an entry beside its path, in the texts Explorer's
// details view uses. A blank text means nothing to show.
struct FileDetails {
    // Kilobytes, rounded up, in the user's number format.
    std::wstring size;
    // The shell's name for the file's type, or what the erase would meet
    // there instead of a file: "Link", "Folder", "Device".
    std::wstring type;
    // The last write, in the user's short date and time formats and time zone.
    std::wstring date;

    bool operator==(const FileDetails&) const = default;
};

// The details of the entry at `path` (UTF-8, as listed) as the erase would
// meet it: a link as itself, on the same path form, without opening anything.
// All blank when nothing stands at the name.
FileDetails detailsOf(const std::string& path);
// The same, its date turned by `localTimes`, which the details of other
// entries read about the same moment share.
FileDetails detailsOf(const std::string& path, LocalTimes& localTimes);

// The details of a directory entry as the system describes it, `name` being
// its last part, which is all that names its type.
FileDetails detailsOf(std::wstring_view name, const WIN32_FILE_ATTRIBUTE_DATA& entry, LocalTimes& localTimes);
