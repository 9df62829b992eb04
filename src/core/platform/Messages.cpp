/*
 * Sends messages and failures to the installed hooks, or to a native modal box when none is set.
 * Hooks are consulted before the termination check, so they still receive texts while the program
 * is ending.
 */
#include "platform/Messages.h"

#include "platform/Application.h"
#include "platform/Native.h"
#include "platform/Translation.h"

#include <utility>

namespace platform {

namespace {


// Built on first use, so a hook can be set even from another file's static initialiser.
MessageHook& messageHook()
{
    static MessageHook hook;
    return hook;
}

FailureHook& failureHook()
{
    static FailureHook hook;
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

bool ShowFailure(const std::string& text, const std::string& detail)
{
    const MessageHook& seen = messageHook();
    const FailureHook& answered = failureHook();
    // Either hook alone suppresses the box; with only the message hook set, the answer is false,
    // as for an unticked box.
    if (seen || answered) {
        if (seen)
            seen(text);
        return answered && answered(detail);
    }
    if (Application.Terminated())
        return false;
    return native::showFailureBox(Application.Title(), text, detail,
                                 translate("Messages", "Don't show this again during this run"));
}

void setMessageHook(MessageHook hook)
{
    messageHook() = std::move(hook);
}

void setFailureHook(FailureHook hook)
{
    failureHook() = std::move(hook);
}

}  // namespace platform
