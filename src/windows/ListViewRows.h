#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

// What the list views of the window share.

// The selected rows of the list view `list`, top to bottom.
std::vector<int> selectedRowsOf(HWND list);

// Hands `text` to the view that asked for an item's text, in its own buffer,
// cut to its length: nothing of ours needs to outlive the call.
void giveItemText(LVITEMW& item, const std::wstring& text);
