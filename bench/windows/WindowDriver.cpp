/*
 * Walks the real window by clicking its buttons from code and checks what came of it. Each step
 * goes through click, which returns after the handler has run and pending messages are processed.
 * The same Next and Back buttons serve several steps, so a step does what it says only when called
 * on the right page.
 */
#include "WindowDriver.h"

#include "KeptFailure.h"
#include "platform/Native.h"
#include "support/Win32User.h"

#include <stdexcept>
#include <string>
#include <utility>

WindowDriver::WindowDriver() : list_(listViewOf(window_.handle()))
{
    Form1 = &window_;
    window_.show();
    platform::native::processMessages();
}

WindowDriver::~WindowDriver()
{
    Form1 = nullptr;
}

void WindowDriver::click(const char* control)
{
    // As the mouse clicks it: the button tells its parent, and the click's
    // handler has run when this returns.
    SendMessageW(window_.control(control), BM_CLICK, 0, 0);
    rethrowKeptFailure();
    platform::native::processMessages();
}

void WindowDriver::toAddFilesPage()
{
    click("btnNext");
}

void WindowDriver::toWelcomePage()
{
    click("btnBack");
}

void WindowDriver::addFiles(std::vector<std::string> paths)
{
    // Queued before the click, because the handler that asks for the files runs inside it.
    chooser_.queue(std::move(paths));
    click("Button4");
}

void WindowDriver::clearList()
{
    click("Button6");
}

void WindowDriver::startRun()
{
    click("btnNext");
}

void WindowDriver::backToAddFiles()
{
    click("btnBack");
}

void WindowDriver::expectListed(std::size_t count)
{
    // Messages are checked first, so a failure the program reported surfaces with its own text
    // rather than as a wrong count.
    expectNoMessage();
    const auto listed = static_cast<std::size_t>(window_.form().fileList().count());
    if (listed != count)
        throw std::runtime_error("the list holds " + std::to_string(listed) + " entries, not the " +
                                 std::to_string(count) + " given");
}

std::vector<std::string> WindowDriver::listed()
{
    const FileList& list = window_.form().fileList();
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(list.count()));
    for (int row = 0; row < list.count(); ++row)
        entries.emplace_back(list.text(row));
    return entries;
}

void WindowDriver::tickDontShowAgain()
{
    messages_.dontShowAgain = true;
}

int WindowDriver::notErasedCount()
{
    return window_.form().notErased().count();
}

void WindowDriver::expectNoMessage()
{
    expectMessages(0);
}

void WindowDriver::expectMessages(std::size_t count)
{
    // Taking the messages out empties the recorder even when the check then throws, so the next
    // check starts from none. The error quotes just the first message.
    const std::vector<std::string> shown = std::exchange(messages_.messages, {});
    if (shown.size() != count)
        throw std::runtime_error("the program showed " + std::to_string(shown.size()) + " messages, not " +
                                 std::to_string(count) + (shown.empty() ? "" : ": " + shown.front()));
}
