#pragma once

#include <string>
#include <vector>

// The system calls the program makes to erase each file, and nothing else:
// per file, twice an open without following, the file's type and attributes,
// the cut to zero length and the close, then the deletion; a read-only file
// is refused, as the program refuses it, once its attributes are read. The
// floor the erase run is measured against. Returns the files refused; throws
// std::system_error on the first call that fails.
int eraseBare(const std::vector<std::wstring>& paths);
