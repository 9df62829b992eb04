/*
 * Drives the window by pressing its buttons by name, and keeps the messages it shows until a
 * caller checks them. Changing page and showing the window also run the event loop; adding files,
 * clearing the list and starting the run do not, so callers can time or trigger that turn
 * themselves.
 */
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

// Presses the same button as toAddFilesPage; the page now open decides what it does.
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

void WizardDriver::tickDontShowAgain()
{
    user_.messages.dontShowAgain = true;
}

void WizardDriver::expectNoMessage()
{
    expectMessages(0);
}

void WizardDriver::expectMessages(std::size_t count)
{
    // Takes the messages out before comparing, so the next check starts from none even when this
    // one throws.
    const std::vector<std::string> shown = std::exchange(user_.messages.messages, {});
    if (shown.size() != count)
        throw std::runtime_error("the program showed " + std::to_string(shown.size()) + " messages, not " +
                                 std::to_string(count) + (shown.empty() ? "" : ": " + shown.front()));
}
