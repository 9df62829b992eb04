#pragma once

#include <windows.h>

#include <string>
#include <vector>

// What a user does to the Windows program from outside it, through the very
// messages and data Explorer and the keyboard send.

// The list view among the descendants of `window`; throws when it has none.
HWND listViewOf(HWND window);

// A file list as Explorer hands one over, in a drop or on the clipboard.
HGLOBAL dropListOf(const std::vector<std::string>& paths);

// As Explorer's Copy leaves it; the clipboard takes the memory.
void putOnClipboard(HWND owner, UINT format, HGLOBAL data);

// Ctrl held down while `key` (a virtual key: 'V', 'C') is pressed in
// `window`, through the application's message loop, as a key from the
// keyboard goes.
void pressCtrlWith(HWND window, WPARAM key);
