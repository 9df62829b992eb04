/*
 * Drives the wizard window as its user would and reads back what it shows. Each action or reading
 * looks its widget up by object name through `child`, so a renamed or missing widget throws. Files
 * are queued in the chooser script before the button that opens the chooser is clicked.
 */
#include "support/WindowUser.h"

#include "support/Paths.h"

#include <QLabel>
#include <QListView>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <stdexcept>
#include <string>
#include <utility>

namespace {

template <class Widget>
Widget& child(const Form1Window& form, const char* name)
{
    auto* found = form.findChild<Widget*>(QString::fromLatin1(name));
    // Null also when the name exists but belongs to a widget of another type.
    if (found == nullptr)
        throw std::logic_error(std::string("the window has no ") + name);
    return *found;
}

}  // namespace

WindowUser::WindowUser(Form1Window& form) : form_(form) {}

void WindowUser::press(const char* name) const
{
    QPushButton& button = child<QPushButton>(form_, name);
    if (!button.isVisible())
        throw std::logic_error(std::string(name) + " is not on screen");
    QTest::mouseClick(&button, Qt::LeftButton);
}

void WindowUser::addFiles(std::vector<std::string> files)
{
    chooser.queue(std::move(files));
    press("Button4");
}

void WindowUser::addFiles(const QList<QByteArray>& files)
{
    addFiles(stdPaths(files));
}

void WindowUser::runOver(QList<QByteArray> files)
{
    press("btnNext");
    addFiles(std::move(files));
    // The first Next leaves the welcome page; this one starts the run over the files just added.
    press("btnNext");
}

void WindowUser::later(std::function<void()> action) const
{
    // A queued call waits for the event loop even on the same thread, and is dropped if the form
    // is destroyed first.
    QMetaObject::invokeMethod(&form_, std::move(action), Qt::QueuedConnection);
}

QProgressBar& WindowUser::bar() const
{
    return child<QProgressBar>(form_, "ProgressBar1");
}

std::string WindowUser::resultText() const
{
    return child<QLabel>(form_, "Label1").text().toStdString();
}

std::vector<std::string> WindowUser::notErasedLines() const
{
    const QListView& list = child<QListView>(form_, "ListBox1");
    std::vector<std::string> lines;
    // isVisibleTo asks whether the list would show if the form did, so the answer holds even for a
    // form not on screen.
    if (!list.isVisibleTo(&form_))
        return lines;
    const QAbstractItemModel& model = *list.model();
    for (int row = 0; row < model.rowCount(); ++row)
        lines.push_back(model.index(row, 0).data().toByteArray().toStdString());
    return lines;
}

std::string WindowUser::notErasedCountText() const
{
    const QLabel& line = child<QLabel>(form_, "Label2");
    // An empty string stands for a hidden line, whatever text the label still holds.
    return line.isVisibleTo(&form_) ? line.text().toStdString() : std::string();
}
