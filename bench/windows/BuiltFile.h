#pragma once

#include <string>

// A file the build names by its path on the machine that built it, as this
// program opens it: under wine a Linux path stands on wine's drive Z:, which
// holds the whole file system; a Windows path is taken as it is.
std::wstring builtFile(const std::string& path);
