#include "platform/Messages.h"

#include "platform/Application.h"
#include "platform/Native.h"

#include <utility>

namespace platform {

namespace {

MessageHook& messageHook()
{
    static MessageHook hook;
    return hook;
}

}  // namespace

void ShowMessage(const std::string& text)
{
    if (const MessageHook& hook = messageHook()) {
        hook(text);
        return;
    }
    // Once the program is ending, a box would only flash: the system's modal
    // loops end when they meet the quit request.
    if (Application.Terminated())
        return;
    native::showMessageBox(Application.Title(), text);
}

void setMessageHook(MessageHook hook)
{
    messageHook() = std::move(hook);
}

}  // namespace platform
