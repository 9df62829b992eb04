#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

// The files the shell hands over as a drop list: dragged onto a window, or
// copied in Explorer and waiting on the clipboard. Paths are UTF-8.

// The paths in `drop`, in its order.
std::vector<std::string> filesOf(HDROP drop);

// The files on the clipboard, none when it holds no file list. `owner` is the
// window that opens the clipboard.
std::vector<std::string> clipboardFiles(HWND owner);
