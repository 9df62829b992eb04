#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The system's open-file dialog, owned by `owner`, for one or more existing
// files. Returns their full paths in the dialog's order; none when cancelled.
std::vector<std::string> chooseExistingFiles(HWND owner);
