#pragma once

#include <string>
#include <vector>

// The system calls the program makes to erase each file, and nothing else:
// per file, twice an open without following, the file's type and attributes,
// the cut to zero length and the close, then the deletion. The floor the
// erase run is measured against. Throws std::system_error on the first call
// that fails.
void eraseBareFile(const std::wstring& path);
void eraseBare(const std::vector<std::wstring>& paths);
