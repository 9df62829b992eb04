#pragma once

#include <functional>
#include <string>

namespace platform {

// A modal box centred on the screen: the text (UTF-8), no icon, one "OK"
// button, captioned with the application title. Returns when the user
// dismissed it.
void ShowMessage(const std::string& text);

// Lets tests see every message in order and answer it at once. Empty by default.
using MessageHook = std::function<void(const std::string& text)>;
void setMessageHook(MessageHook hook);

}  // namespace platform
