#include "platform/Application.h"

#include "platform/Native.h"

#include <utility>

namespace platform {

TApplication Application;

void TApplication::Initialize(char* programPath)
{
    native::initialize(programPath);
}

const std::string& TApplication::Title() const
{
    return title_;
}

void TApplication::setTitle(std::string title)
{
    title_ = std::move(title);
}

void TApplication::CreateForm()
{
    native::createMainForm();
}

TForm1& TApplication::MainForm()
{
    return native::mainFormHandlers();
}

int TApplication::Run()
{
    return native::run();
}

void TApplication::Terminate()
{
    terminated_ = true;
    // Only a request: the current handler goes on, and modal loops opened
    // after this point end at once.
    native::requestQuit();
}

bool TApplication::Terminated() const
{
    return terminated_;
}

void TApplication::ProcessMessages()
{
    native::processMessages();
}

}  // namespace platform
