#pragma once

#include <string>
#include <string_view>

// A text of the window's description (a caption, an accessible name or
// description) in the user's language: looked up as Qt's uic looks it up on
// Linux, under the form's class name with the .ui's English as the key.
// Empty stays empty.
std::string formText(std::string_view source);
