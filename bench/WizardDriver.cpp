#include "WizardDriver.h"

#include <QCoreApplication>
#include <QPushButton>

#include <stdexcept>
#include <string>
#include <utility>

WizardDriver::WizardDriver()
{
    form_.show();
    QCoreApplication::processEvents();
}

void WizardDriver::press(const char* name)
{
    auto* button = form_.findChild<QPushButton*>(QString::fromLatin1(name));
    if (button == nullptr || !button->isVisible())
        throw std::logic_error(std::string(name) + " is not on screen");
    button->click();
}

void WizardDriver::toAddFilesPage()
{
    press("btnNext");
    QCoreApplication::processEvents();
}

void WizardDriver::addFiles(QList<QByteArray> paths)
{
    chooser_.queue(std::move(paths));
    press("Button4");
}

void WizardDriver::clearList()
{
    press("Button6");
}

void WizardDriver::startRun()
{
    press("btnNext");
}

void WizardDriver::backToAddFiles()
{
    press("btnBack");
    QCoreApplication::processEvents();
}

TForm1& WizardDriver::form()
{
    return form_;
}

void WizardDriver::expectNoMessage()
{
    if (!messages_.messages.isEmpty()) {
        const std::string first = messages_.messages.first().toStdString();
        messages_.messages.clear();
        throw std::runtime_error("the program showed a message: " + first);
    }
}
