#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// A window's text (a caption, a button's label) in the program's UTF-8.
std::string windowText(HWND window);
void setWindowText(HWND window, std::string_view text);
