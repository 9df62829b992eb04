#include "platform/Application.h"

#include <QApplication>

namespace platform {

TApplication Application;

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Initialize(char* programPath)
{
    // The toolkit keeps references to both for its whole life.
    static int argumentCount = 1;
    static char* arguments[] = {programPath, nullptr};
    toolkit_ = std::make_unique<QApplication>(argumentCount, arguments);
}

QString TApplication::Title() const
{
    return QCoreApplication::applicationName();
}

void TApplication::setTitle(const QString& title)
{
    // Only the application name: a display name would be appended to every
    // window title by the toolkit.
    QCoreApplication::setApplicationName(title);
}

int TApplication::Run()
{
    mainForm_->show();
    const int status = QApplication::exec();
    mainForm_.reset();
    toolkit_.reset();
    return status;
}

void TApplication::Terminate()
{
    terminated_ = true;
    // exit() only flags the running loops; the current handler goes on, and
    // modal loops opened after this point end at once.
    QCoreApplication::exit(0);
}

bool TApplication::Terminated() const
{
    return terminated_;
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace platform
