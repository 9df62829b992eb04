#include "platform/Messages.h"

#include "platform/Application.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace platform {

namespace {

MessageHook& messageHook()
{
    static MessageHook hook;
    return hook;
}

}  // namespace

void ShowMessage(const QString& text)
{
    if (const MessageHook& hook = messageHook()) {
        hook(text);
        return;
    }
    // No parent: the toolkit centres a parentless dialog on the screen.
    QMessageBox box(QMessageBox::NoIcon, Application.Title(), text, QMessageBox::Ok);
    // Some styles put a pictogram on dialog buttons; the box shows none.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

void setMessageHook(MessageHook hook)
{
    messageHook() = std::move(hook);
}

}  // namespace platform
