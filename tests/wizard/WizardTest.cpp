// The wizard as a user drives it: a real window on the offscreen platform,
// real clicks on its buttons, real files erased in a temporary folder. Only
// the file chooser and the message boxes are answered by the test hooks.
#include "Form1Window.h"
#include "platform/Application.h"
#include "platform/FileCalls.h"
#include "support/ActiveWindow.h"
#include "support/Expectations.h"
#include "support/Hooks.h"
#include "support/Paths.h"
#include "support/TempTree.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using platform::Application;
using platform::FileCall;

const char* const windowTitle = "Brisvane  v1.02";
const char* const emptyListMessage = "Please add files to erase.";
const char* const designedLabelText = "Total files";

std::vector<std::string> times(int count, const char* message)
{
    return std::vector<std::string>(static_cast<std::size_t>(count), message);
}

class WizardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<Form1Window>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), hangGuardMs));
        notebook = form->findChild<QStackedWidget*>(QStringLiteral("Notebook1"));
        view = form->findChild<QTableView*>(QStringLiteral("ListView"));
        bar = form->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
        label = form->findChild<QLabel*>(QStringLiteral("Label1"));
        ASSERT_NE(notebook, nullptr);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(label, nullptr);
        for (const char* name : {"btnBack", "btnNext", "Button3", "Button4", "Button5", "Button6"})
            ASSERT_NE(button(name), nullptr) << name;
    }

    QPushButton* button(const char* name) const
    {
        return form->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    int page() const { return notebook->currentIndex(); }
    bool backShown() const { return button("btnBack")->isVisible(); }
    std::string nextCaption() const { return button("btnNext")->text().toStdString(); }
    std::string resultText() const { return label->text().toStdString(); }

    // The entries as the list view shows them, top to bottom.
    QList<QByteArray> listed() const { return listedPaths(*view); }

    // A user can only click what is on screen, so a hidden button is a test
    // fault here rather than a silent no-op.
    void click(const char* name)
    {
        QPushButton* target = button(name);
        ASSERT_TRUE(target->isVisible()) << name << " is not on screen";
        QTest::mouseClick(target, Qt::LeftButton);
    }

    // The action runs from the event loop. Queued before the click that starts
    // a run, it lands in the run's first dispatch of events, just after the
    // first file, as a click made while the run is going would.
    void later(std::function<void()> action)
    {
        QMetaObject::invokeMethod(form.get(), std::move(action), Qt::QueuedConnection);
    }

    void addFiles(QList<QByteArray> paths)
    {
        chooser.queue(stdPaths(paths));
        click("Button4");
    }

    // Real files, each with its own content; their paths list in this order.
    QList<QByteArray> makeFiles(std::initializer_list<const char*> names)
    {
        QList<QByteArray> paths;
        for (const char* name : names)
            paths.append(tree.write(name, contentOf(name)));
        return paths;
    }
    static QByteArray contentOf(const char* name) { return QByteArray("content of ") + name; }
    bool intact(const char* name) const { return tree.read(name) == contentOf(name); }

    // Walks from the welcome page to `target` with two real files listed; on
    // pages 2 and 3 the run is over and its files are gone.
    void reachPage(int target)
    {
        entries = makeFiles({"a", "b"});
        click("btnNext");
        addFiles(entries);
        if (target == TForm1::WelcomePage)
            click("btnBack");
        for (int at = TForm1::AddFilesPage; at < target; ++at)
            click("btnNext");
        ASSERT_EQ(page(), target);
        ASSERT_EQ(listed(), entries);
        ASSERT_TRUE(messages.messages.empty());
        fileCalls.calls.clear();
    }

    MessageRecorder messages;
    ChooserScript chooser;
    FileCallLog fileCalls;
    TempTree tree;
    std::unique_ptr<Form1Window> form;
    QStackedWidget* notebook = nullptr;
    QTableView* view = nullptr;
    QProgressBar* bar = nullptr;
    QLabel* label = nullptr;
    QList<QByteArray> entries;
};

TEST_F(WizardTest, StartsOnTheWelcomePage)
{
    EXPECT_EQ(notebook->count(), 4);
    EXPECT_EQ(page(), TForm1::WelcomePage);
    EXPECT_FALSE(backShown());
    EXPECT_EQ(nextCaption(), "&Next");
    EXPECT_EQ(form->windowTitle().toStdString(), windowTitle);
    ASSERT_NE(form->windowHandle(), nullptr);
    EXPECT_EQ(form->windowHandle()->title().toStdString(), windowTitle);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(resultText(), designedLabelText);
    EXPECT_FALSE(Application.Terminated());
}

// ---------------------------------------------------------------------------
// Next and Back on every page.

enum class Press { Next, Back };
enum class ListAfter { Kept, Emptied };

struct PageMove {
    int from;
    Press press;
    int to;
    bool backShown;
    const char* nextCaption;
    ListAfter list;
    bool runs;
    bool terminates;
};

std::ostream& operator<<(std::ostream& out, const PageMove& move)
{
    return out << (move.press == Press::Next ? "Next" : "Back") << " from page " << move.from;
}

const PageMove pageMoves[] = {
    // Arrived at by Back from the add-files page: the entries are still there.
    {0, Press::Next, 1, true, "&Next", ListAfter::Kept, false, false},
    {1, Press::Next, 2, true, "&Next", ListAfter::Kept, true, false},
    {1, Press::Back, 0, false, "&Next", ListAfter::Kept, false, false},
    {2, Press::Next, 3, true, "&Close", ListAfter::Kept, false, false},
    {2, Press::Back, 1, true, "&Next", ListAfter::Emptied, false, false},
    // Close asks the application to end; the page container ignores index 4.
    {3, Press::Next, 3, true, "&Close", ListAfter::Kept, false, true},
    // The process page as the last run left it, without a new run.
    {3, Press::Back, 2, true, "&Next", ListAfter::Kept, false, false},
};

class PageMoveTest : public WizardTest, public ::testing::WithParamInterface<PageMove> {};

TEST_P(PageMoveTest, MovesAndUpdatesTheButtons)
{
    const PageMove& move = GetParam();
    ASSERT_NO_FATAL_FAILURE(reachPage(move.from));

    click(move.press == Press::Next ? "btnNext" : "btnBack");

    EXPECT_EQ(page(), move.to);
    EXPECT_EQ(backShown(), move.backShown);
    EXPECT_EQ(nextCaption(), move.nextCaption);
    EXPECT_EQ(listed(), move.list == ListAfter::Kept ? entries : QList<QByteArray>{});
    EXPECT_EQ(fileCalls.anyOpen(), move.runs);
    EXPECT_EQ(Application.Terminated(), move.terminates);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Pages, PageMoveTest, ::testing::ValuesIn(pageMoves),
                         [](const ::testing::TestParamInfo<PageMove>& test) {
                             return std::string(test.param.press == Press::Next ? "Next" : "Back") + "From" +
                                    std::to_string(test.param.from);
                         });

// Both ways of arriving at the add-files page with nothing listed: the message,
// and nothing else moves.
TEST_F(WizardTest, NextWithAnEmptyListOnlyAsksForFiles)
{
    click("btnNext");
    const int barValue = bar->value();

    click("btnNext");
    EXPECT_EQ(shown(messages), times(1, emptyListMessage));
    EXPECT_EQ(page(), TForm1::AddFilesPage);
    EXPECT_TRUE(backShown());
    EXPECT_EQ(nextCaption(), "&Next");
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(fileCalls.calls.empty());
    EXPECT_EQ(bar->value(), barValue);
    EXPECT_EQ(resultText(), designedLabelText);

    // Back from the process page empties the list, so Next there asks again.
    addFiles(makeFiles({"a"}));
    click("btnNext");
    click("btnBack");
    ASSERT_EQ(page(), TForm1::AddFilesPage);
    messages.messages.clear();
    fileCalls.calls.clear();
    click("btnNext");
    EXPECT_EQ(shown(messages), times(1, emptyListMessage));
    EXPECT_EQ(page(), TForm1::AddFilesPage);
    EXPECT_EQ(resultText(), resultLine(1));
    EXPECT_TRUE(fileCalls.calls.empty());
}

TEST_F(WizardTest, BackAndNextAroundTheFinishPageNeverRunAgain)
{
    // One file refused, so a second run would show again in the line and the messages.
    const QList<QByteArray> files{tree.write("kept", "read only", 0444), tree.write("wiped", "gone")};
    click("btnNext");
    addFiles(files);
    click("btnNext");
    ASSERT_EQ(shown(messages), times(1, eraseFailureText));
    ASSERT_EQ(resultText(), resultLine(1));
    click("btnNext");
    ASSERT_EQ(page(), TForm1::FinishPage);
    fileCalls.calls.clear();
    messages.messages.clear();

    click("btnBack");
    EXPECT_EQ(page(), TForm1::ProcessPage);
    EXPECT_EQ(resultText(), resultLine(1));
    EXPECT_EQ(bar->maximum(), 2);
    EXPECT_EQ(bar->value(), 2);

    click("btnNext");
    EXPECT_EQ(page(), TForm1::FinishPage);
    EXPECT_EQ(nextCaption(), "&Close");
    EXPECT_FALSE(Application.Terminated());

    EXPECT_TRUE(fileCalls.calls.empty());
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(tree.read("kept"), QByteArray("read only"));
}

// ---------------------------------------------------------------------------
// Ending the program: Exit on any page, or the close box. The request is all
// that happens; the window stays until the main loop has ended.

class EndRequestTest : public WizardTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(EndRequestTest, RequestsTerminationAndChangesNothingElse)
{
    const auto [startPage, closeBox] = GetParam();
    ASSERT_NO_FATAL_FAILURE(reachPage(startPage));
    const std::string caption = nextCaption();

    if (closeBox)
        form->close();
    else
        click("Button3");

    EXPECT_TRUE(Application.Terminated());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(page(), startPage);
    EXPECT_EQ(nextCaption(), caption);
    EXPECT_EQ(listed(), entries);
    EXPECT_FALSE(fileCalls.anyOpen());
    EXPECT_TRUE(messages.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryPage, EndRequestTest, ::testing::Combine(::testing::Range(0, 4), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& test) {
                             return std::string(std::get<1>(test.param) ? "CloseBox" : "Exit") + "OnPage" +
                                    std::to_string(std::get<0>(test.param));
                         });

// ---------------------------------------------------------------------------
// The list's buttons.

// The typical use: entries land at their sorted places whatever the chooser's
// order, a file chosen twice is listed twice, and the run follows the list.
TEST_F(WizardTest, ChosenFilesAreListedInOrderAndErasedInThatOrder)
{
    const QList<QByteArray> files = makeFiles({"a", "b", "c"});
    click("btnNext");
    addFiles({files[2], files[1]});
    addFiles({files[0], files[2]});
    ASSERT_EQ(listed(), (QList<QByteArray>{files[0], files[1], files[2], files[2]}));

    click("btnNext");

    std::vector<std::string> opened;
    for (const auto& [call, path] : fileCalls.calls)
        if (call == FileCall::Open)
            opened.push_back(path);
    // Two opens per entry, in list order; the second "c" finds its file gone.
    EXPECT_EQ(opened, stdPaths({files[0], files[0], files[1], files[1], files[2], files[2], files[2], files[2]}));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(resultText(), resultLine(4));
    for (const char* name : {"a", "b", "c"})
        EXPECT_FALSE(tree.exists(name)) << name;
}

TEST_F(WizardTest, CancelledChooserAddsNothing)
{
    ASSERT_NO_FATAL_FAILURE(reachPage(TForm1::AddFilesPage));
    addFiles({});
    EXPECT_EQ(listed(), entries);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(WizardTest, RemoveFilesTakesTheSelectedLinesAndNothingElse)
{
    const QList<QByteArray> files = makeFiles({"a", "b", "c", "d"});
    click("btnNext");
    addFiles(files);

    click("Button5");
    EXPECT_EQ(listed(), files) << "nothing was selected";

    const auto clickRow = [this](int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                          view->visualRect(view->model()->index(row, 0)).center());
    };
    clickRow(0, Qt::NoModifier);
    clickRow(2, Qt::ControlModifier);
    ASSERT_EQ(view->selectionModel()->selectedRows().size(), 2);

    click("Button5");
    EXPECT_EQ(listed(), (QList<QByteArray>{files[1], files[3]}));

    // The removed lines took the selection with them.
    click("Button5");
    EXPECT_EQ(listed(), (QList<QByteArray>{files[1], files[3]}));
    EXPECT_EQ(page(), TForm1::AddFilesPage);
    EXPECT_TRUE(intact("a"));
}

TEST_F(WizardTest, ClearListEmptiesItAndIsHarmlessWhenEmpty)
{
    ASSERT_NO_FATAL_FAILURE(reachPage(TForm1::AddFilesPage));
    click("Button6");
    EXPECT_TRUE(listed().isEmpty());
    click("Button6");
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(page(), TForm1::AddFilesPage);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(intact("a"));
    EXPECT_TRUE(intact("b"));
}

// ---------------------------------------------------------------------------
// Clicks while a run is going: each lands between two files.

TEST_F(WizardTest, NextDuringARunShowsTheFinishPageWhileTheRunGoesOn)
{
    const QList<QByteArray> files = makeFiles({"a", "b", "c"});
    click("btnNext");
    addFiles(files);

    int pageThen = -1;
    std::string captionThen;
    std::string labelThen;
    bool restStillThere = false;
    later([&] {
        click("btnNext");
        pageThen = page();
        captionThen = nextCaption();
        labelThen = resultText();
        restStillThere = intact("b") && intact("c");
    });
    click("btnNext");

    EXPECT_EQ(pageThen, TForm1::FinishPage);
    EXPECT_EQ(captionThen, "&Close");
    EXPECT_EQ(labelThen, designedLabelText) << "the line is written only when the run ends";
    EXPECT_TRUE(restStillThere) << "the click should land after the first file";

    EXPECT_EQ(page(), TForm1::FinishPage);
    for (const char* name : {"a", "b", "c"})
        EXPECT_FALSE(tree.exists(name)) << name;
    EXPECT_EQ(resultText(), resultLine(3));
    EXPECT_EQ(bar->value(), 3);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(Application.Terminated());
}

// Back pressed after the given turn: the list is emptied under the run, every
// later turn fails once, and the line counts what went before.
class BackDuringRunTest : public WizardTest, public ::testing::WithParamInterface<int> {};

TEST_P(BackDuringRunTest, EmptiesTheListAndFailsEveryLaterTurn)
{
    const int lastErased = GetParam();
    const std::vector<const char*> names{"a", "b", "c"};
    const QList<QByteArray> files = makeFiles({"a", "b", "c"});
    click("btnNext");
    addFiles(files);
    fileCalls.onCall = [&](FileCall call, const std::string& path) {
        // Deleting is the last call of a turn; the click waits for its dispatch.
        if (call == FileCall::Delete && path == stdPath(files[lastErased]))
            later([this] { click("btnBack"); });
    };

    click("btnNext");

    const int erased = lastErased + 1;
    const int remaining = static_cast<int>(names.size()) - erased;
    EXPECT_EQ(page(), TForm1::AddFilesPage);
    EXPECT_TRUE(backShown());
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(shown(messages), times(remaining, runFailureText));
    EXPECT_EQ(resultText(), resultLine(erased));
    EXPECT_EQ(bar->maximum(), 3);
    EXPECT_EQ(bar->value(), erased);
    for (int turn = 0; turn < static_cast<int>(names.size()); ++turn) {
        if (turn < erased) {
            EXPECT_FALSE(tree.exists(names[turn])) << names[turn];
        } else {
            EXPECT_TRUE(intact(names[turn])) << names[turn];
            EXPECT_EQ(fileCalls.count(FileCall::Open, stdPath(files[turn])), 0) << names[turn];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AfterTurn, BackDuringRunTest, ::testing::Values(0, 1, 2));

// Back, Add files and Next during a run start a second run inside the first.
// Each erases only its own entries; the first run's later turns meet entries
// that are not its own, or none, and fail.
TEST_F(WizardTest, RunStartedDuringARunErasesOnlyItsOwnEntries)
{
    const QList<QByteArray> first = makeFiles({"a", "b", "c"});
    const QList<QByteArray> second = makeFiles({"x", "y"});
    click("btnNext");
    addFiles(first);

    later([this] { click("btnBack"); });
    later([&] { addFiles(second); });
    later([this] { click("btnNext"); });
    std::vector<std::string> labelAtEachMessage;
    messages.onMessage = [&](const std::string&) { labelAtEachMessage.push_back(resultText()); };

    click("btnNext");

    EXPECT_FALSE(tree.exists("a"));
    EXPECT_TRUE(intact("b"));
    EXPECT_TRUE(intact("c"));
    EXPECT_FALSE(tree.exists("x"));
    EXPECT_FALSE(tree.exists("y"));
    for (const QByteArray& path : second) {
        EXPECT_EQ(fileCalls.count(FileCall::Open, stdPath(path)), 2) << path.toStdString();
        EXPECT_EQ(fileCalls.count(FileCall::Delete, stdPath(path)), 1) << path.toStdString();
    }
    EXPECT_EQ(shown(messages), times(2, runFailureText));
    // The inner run had ended, counting its own two files, before the outer
    // run's failures; the outer run then writes its own count.
    EXPECT_EQ(labelAtEachMessage, std::vector<std::string>(2, resultLine(2)));
    EXPECT_EQ(resultText(), resultLine(1));
    EXPECT_EQ(page(), TForm1::ProcessPage);
    EXPECT_EQ(listed(), second);
}

// Asking to end during a run: the request is made at once, but every turn
// still completes before control returns.
struct EndDuringRun {
    const char* name;
    std::vector<const char*> clicks;  // empty: the close box
    int page;
};

std::ostream& operator<<(std::ostream& out, const EndDuringRun& end)
{
    return out << end.name;
}

const EndDuringRun endsDuringRun[] = {
    {"Exit", {"Button3"}, TForm1::ProcessPage},
    {"CloseOnTheFinishPage", {"btnNext", "btnNext"}, TForm1::FinishPage},
    {"CloseBox", {}, TForm1::ProcessPage},
};

class EndDuringRunTest : public WizardTest, public ::testing::WithParamInterface<EndDuringRun> {};

TEST_P(EndDuringRunTest, LetsTheRunFinishEveryTurn)
{
    const EndDuringRun& end = GetParam();
    const QList<QByteArray> files = makeFiles({"a", "b", "c"});
    click("btnNext");
    addFiles(files);

    bool requestedMidRun = false;
    later([&] {
        if (end.clicks.empty())
            form->close();
        for (const char* name : end.clicks)
            click(name);
        requestedMidRun = Application.Terminated() && intact("b") && intact("c");
    });
    click("btnNext");

    EXPECT_TRUE(requestedMidRun);
    EXPECT_TRUE(Application.Terminated());
    for (const char* name : {"a", "b", "c"})
        EXPECT_FALSE(tree.exists(name)) << name;
    EXPECT_EQ(resultText(), resultLine(3));
    EXPECT_EQ(bar->value(), 3);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(page(), end.page);
    EXPECT_TRUE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, EndDuringRunTest, ::testing::ValuesIn(endsDuringRun),
                         [](const ::testing::TestParamInfo<EndDuringRun>& test) {
                             return std::string(test.param.name);
                         });

// ---------------------------------------------------------------------------
// Access keys: Alt with the underlined letter clicks the button that shows it
// on the page in view, and nothing else.

struct AccessKey {
    int from;
    char letter;
    int to;
    int listCount;  // two entries to start with; "Add files" would add one
    bool terminates;
};

std::ostream& operator<<(std::ostream& out, const AccessKey& key)
{
    return out << "Alt+" << key.letter << " on page " << key.from;
}

const AccessKey accessKeys[] = {
    {0, 'N', 1, 2, false},
    {0, 'B', 0, 2, false},  // Back is hidden on the welcome page
    {0, 'A', 0, 2, false},
    {0, 'C', 0, 2, false},
    {0, 'E', 0, 2, true},
    {1, 'N', 2, 2, false},
    {1, 'B', 0, 2, false},
    {1, 'A', 1, 3, false},
    {1, 'R', 1, 1, false},
    {1, 'C', 1, 0, false},  // Clear list
    {1, 'E', 1, 2, true},
    {2, 'N', 3, 2, false},
    {2, 'B', 1, 0, false},
    {2, 'C', 2, 2, false},
    {2, 'R', 2, 2, false},
    {3, 'C', 3, 2, true},  // Next reads "&Close"
    {3, 'N', 3, 2, false},
    {3, 'B', 2, 2, false},
    {3, 'E', 3, 2, true},
};

class AccessKeyTest : public WizardTest, public ::testing::WithParamInterface<AccessKey> {};

TEST_P(AccessKeyTest, ClicksTheButtonShowingTheLetter)
{
    const AccessKey& key = GetParam();
    ASSERT_NO_FATAL_FAILURE(reachPage(key.from));
    if (key.from == TForm1::AddFilesPage)
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
    chooser.queue(stdPaths(makeFiles({"c"})));

    ASSERT_TRUE(activated(*form));
    QTest::keyClick(form.get(), static_cast<Qt::Key>(key.letter), Qt::AltModifier);
    // A shortcut presses its button for a moment and clicks on release.
    const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::none_of(buttons.begin(), buttons.end(), [](const QPushButton* b) { return b->isDown(); });
    }, hangGuardMs));

    EXPECT_EQ(page(), key.to);
    EXPECT_EQ(listed().size(), key.listCount);
    EXPECT_EQ(Application.Terminated(), key.terminates);
    EXPECT_TRUE(messages.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, AccessKeyTest, ::testing::ValuesIn(accessKeys),
                         [](const ::testing::TestParamInfo<AccessKey>& test) {
                             return std::string("Alt") + test.param.letter + "OnPage" + std::to_string(test.param.from);
                         });

}  // namespace
