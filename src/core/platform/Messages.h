#pragma once

#include <functional>
#include <string>

namespace platform {

// A modal box centred on the screen: the text (UTF-8), no icon, one "OK"
// button, captioned with the application title. Returns when the user
// dismissed it.
void ShowMessage(const std::string& text);

// The box of a failure in the erase run: `text` as ShowMessage shows it, with
// `detail` (the file and why) under it and the check box "Don't show this
// again during this run". True when the user ticked it.
bool ShowFailure(const std::string& text, const std::string& detail);

// Lets tests see every message in order and answer it at once. Empty by
// default. It sees a failure's text as any other message's.
using MessageHook = std::function<void(const std::string& text)>;
void setMessageHook(MessageHook hook);

// Lets tests see a failure's detail and tick its check box (by returning
// true); runs after the message hook has seen the text. Empty by default.
using FailureHook = std::function<bool(const std::string& detail)>;
void setFailureHook(FailureHook hook);

}  // namespace platform
