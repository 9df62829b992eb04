#pragma once

#include <QString>

#include <functional>

namespace platform {

// A modal box centred on the screen: the text, no icon, one "OK" button,
// captioned with the application title. Returns when the user dismissed it.
void ShowMessage(const QString& text);

// Lets tests see every message in order and answer it at once. Empty by default.
using MessageHook = std::function<void(const QString& text)>;
void setMessageHook(MessageHook hook);

}  // namespace platform
