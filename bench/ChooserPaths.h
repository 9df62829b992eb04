#pragma once

#include <cstddef>
#include <string>
#include <vector>

// `count` full paths in `folder` (which ends with its separator), as one
// pass of the chooser could give them: mixed-case names of varied length, in
// no particular order. The same count always gives the same names.
std::vector<std::string> chooserPaths(const std::string& folder, int count);

// The bytes of path text in `paths`, terminators and allocation aside.
std::size_t textBytes(const std::vector<std::string>& paths);
