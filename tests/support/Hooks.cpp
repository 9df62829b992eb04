#include "support/Hooks.h"

#include <algorithm>
#include <system_error>

MessageRecorder::MessageRecorder()
{
    platform::setMessageHook([this](const QString& message) {
        messages.append(message);
        if (onMessage)
            onMessage(message);
    });
}

MessageRecorder::~MessageRecorder()
{
    platform::setMessageHook({});
}

ChooserScript::ChooserScript()
{
    platform::TOpenDialog::setChooserHook([this] {
        return choices_.isEmpty() ? QList<QByteArray>{} : choices_.takeFirst();
    });
}

ChooserScript::~ChooserScript()
{
    platform::TOpenDialog::setChooserHook({});
}

void ChooserScript::queue(QList<QByteArray> files)
{
    choices_.append(std::move(files));
}

FileCallFault::FileCallFault(platform::FileCall call, int occurrence, int error)
{
    platform::setFileCallHook([this, call, occurrence, error](platform::FileCall made, const QByteArray&) {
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
    platform::setFileCallHook([this](platform::FileCall call, const QByteArray& path) {
        calls.emplace_back(call, path);
        if (onCall)
            onCall(call, path);
    });
}

FileCallLog::~FileCallLog()
{
    platform::setFileCallHook({});
}

int FileCallLog::count(platform::FileCall call, const QByteArray& path) const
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
