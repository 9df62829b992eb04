/*
 * Test objects that answer or watch the platform layer's hooks while they live: each constructor
 * installs a lambda and each destructor an empty hook. The lambdas keep a pointer to their object,
 * so it must outlive their use. FileCallFault and FileCallLog set the same hook, and neither puts
 * back an earlier one when it ends.
 */
#include "support/Hooks.h"

#include <algorithm>
#include <system_error>

MessageRecorder::MessageRecorder()
{
    platform::setMessageHook([this](const std::string& message) {
        // Recorded before onMessage runs, so the callback already finds it in messages.
        messages.push_back(message);
        if (onMessage)
            onMessage(message);
    });
    platform::setFailureHook([this](const std::string& detail) {
        details.push_back(detail);
        return dontShowAgain;
    });
}

MessageRecorder::~MessageRecorder()
{
    platform::setMessageHook({});
    platform::setFailureHook({});
}

ChooserScript::ChooserScript()
{
    platform::TOpenDialog::setChooserHook([this] {
        return next_ < choices_.size() ? std::move(choices_[next_++]) : std::vector<std::string>{};
    });
}

ChooserScript::~ChooserScript()
{
    platform::TOpenDialog::setChooserHook({});
}

void ChooserScript::queue(std::vector<std::string> files)
{
    choices_.push_back(std::move(files));
}

FileCallFault::FileCallFault(platform::FileCall call, int occurrence, int error)
{
    platform::setFileCallHook([this, call, occurrence, error](platform::FileCall made, const std::string&) {
        // The kind is tested first, so other calls do not advance the count: with occurrence 2,
        // the sequence Open, Delete, Open fails at the second Open. Later calls of that kind go
        // through again.
        if (made == call && ++seen_ == occurrence)
            throw std::system_error(error, std::generic_category(), "injected");
    });
}

FileCallFault::~FileCallFault()
{
    platform::setFileCallHook({});
}

FileCallLog::FileCallLog()
{
    platform::setFileCallHook([this](platform::FileCall call, const std::string& path) {
        // Logged first, so a count made inside onCall includes the call in progress.
        calls.emplace_back(call, path);
        if (onCall)
            onCall(call, path);
    });
}

FileCallLog::~FileCallLog()
{
    platform::setFileCallHook({});
}

int FileCallLog::count(platform::FileCall call, const std::string& path) const
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), std::make_pair(call, path)));
}

int FileCallLog::count(platform::FileCall call) const
{
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [call](const auto& made) { return made.first == call; }));
}

bool FileCallLog::anyOpen() const
{
    return count(platform::FileCall::Open) > 0;
}
