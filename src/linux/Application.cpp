#include "Catalogues.h"
#include "Form1Window.h"
#include "platform/Application.h"
#include "platform/Native.h"

#include <QApplication>

#include <memory>

namespace platform::native {

namespace {

std::unique_ptr<QApplication> toolkit;
std::unique_ptr<Form1Window> mainWindow;

}  // namespace

}  // namespace platform::native

Form1Window& mainForm()
{
    return *platform::native::mainWindow;
}

QWidget* mainWindowIfAny()
{
    return platform::native::mainWindow.get();
}

namespace platform::native {

void initialize(char* programPath)
{
    // The toolkit keeps references to both for its whole life.
    static int argumentCount = 1;
    static char* arguments[] = {programPath, nullptr};
    toolkit = std::make_unique<QApplication>(argumentCount, arguments);
    installCatalogues();
}

void createMainForm()
{
    // The toolkit names the program's windows towards the desktop after the
    // application; a display name would be appended to every window title.
    QCoreApplication::setApplicationName(QString::fromStdString(Application.Title()));
    mainWindow = std::make_unique<Form1Window>();
}

TForm1& mainFormHandlers()
{
    return mainWindow->form();
}

int run()
{
    // Shown already when the start gave files.
    mainWindow->show();
    // The window is up while a start's files come in, before the loop runs:
    // a close meanwhile had no loop to end.
    const int status = Application.Terminated() ? 0 : QApplication::exec();
    mainWindow.reset();
    toolkit.reset();
    return status;
}

void requestQuit()
{
    // exit() only flags the running loops; modal loops opened after this
    // point end at once.
    QCoreApplication::exit(0);
}

void processMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace platform::native
