#include "support/Hooks.h"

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
