#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

// What the list views of the window share.

// LVS_EX_DOUBLEBUFFER where the window is laid out left to right. A view
// buffered in a mirrored window draws into a buffer laid out left to right
// and copies it mirrored, every letter flipped; unbuffered, it draws
// straight into its own mirrored window.
DWORD bufferedDrawing();

// The selected rows of the list view `list`, top to bottom.
std::vector<int> selectedRowsOf(HWND list);

// Hands `text` to the view that asked for an item's text, in its own buffer,
// cut to its length: nothing of ours needs to outlive the call.
void giveItemText(LVITEMW& item, const std::wstring& text);
