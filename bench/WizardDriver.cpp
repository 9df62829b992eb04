#include "WizardDriver.h"

#include <QCoreApplication>

#include <stdexcept>
#include <string>
#include <utility>

WizardDriver::WizardDriver()
{
    form_.show();
    QCoreApplication::processEvents();
}

void WizardDriver::toAddFilesPage()
{
    user_.press("btnNext");
    QCoreApplication::processEvents();
}

void WizardDriver::addFiles(std::vector<std::string> paths)
{
    user_.addFiles(std::move(paths));
}

void WizardDriver::clearList()
{
    user_.press("Button6");
}

void WizardDriver::startRun()
{
    user_.press("btnNext");
}

void WizardDriver::backToAddFiles()
{
    user_.press("btnBack");
    QCoreApplication::processEvents();
}

Form1Window& WizardDriver::form()
{
    return form_;
}

void WizardDriver::expectNoMessage()
{
    std::vector<std::string>& shown = user_.messages.messages;
    if (!shown.empty()) {
        const std::string first = shown.front();
        shown.clear();
        throw std::runtime_error("the program showed a message: " + first);
    }
}
