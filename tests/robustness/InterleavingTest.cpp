// A long run with the user acting in the middle of it: every turn still goes
// its own way, no file is erased twice or by a run it was not chosen for,
// and nothing outside the chosen files is touched.
#include "Form1Window.h"
#include "platform/Application.h"
#include "support/Expectations.h"
#include "support/HangGuard.h"
#include "support/Hooks.h"
#include "support/Paths.h"
#include "support/Snapshot.h"
#include "support/TempTree.h"
#include "support/WindowUser.h"

#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::Application;
using platform::FileCall;

constexpr int fileCount = 1000;

QByteArray numbered(const char* prefix, int number)
{
    return prefix + QByteArray::number(number).rightJustified(4, '0');
}

class InterleavingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.folder("work");
        tree.folder("outside");
        tree.write("outside/sentinel", "sentinel: never listed\n");
        tree.write("work/unlisted", "beside the listed ones\n");
        for (int number = 0; number < fileCount; ++number)
            files.append(tree.write("work/" + numbered("f", number), "content of file " + QByteArray::number(number)));
        before = snapshot(tree.path(""));
        calls.onCall = [this](FileCall call, const std::string&) {
            if (call == FileCall::Delete && ++deletes == actAfter && act)
                act();
        };
    }

    // `action` runs from the event loop once the turn that erases the
    // `turns`-th file has handed it control.
    void afterErasing(int turns, std::function<void()> action)
    {
        actAfter = turns;
        act = std::move(action);
    }

    void expectErased(QList<QByteArray> erased) const
    {
        Snapshot expected = before;
        for (const QByteArray& path : erased)
            expected.erase(path.mid(tree.path("").size()).toStdString());
        EXPECT_EQ(snapshot(tree.path("")), expected);
    }

    int erasedTwice(const QList<QByteArray>& paths) const
    {
        int twice = 0;
        for (const QByteArray& path : paths)
            twice += calls.count(FileCall::Delete, stdPath(path)) > 1 ? 1 : 0;
        return twice;
    }

    TempTree tree;
    QList<QByteArray> files;
    Snapshot before;
    FileCallLog calls;
    int deletes = 0;
    int actAfter = 0;
    std::function<void()> act;
};

// The window as a test shows it, for the cases that do not go through the
// program's main loop.
class ShownWindowTest : public InterleavingTest {
protected:
    void SetUp() override
    {
        InterleavingTest::SetUp();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, hangGuardMs));
    }

    Form1Window form;
    WindowUser user{form};
};

TEST_F(ShownWindowTest, BackEmptiesTheListAndEveryRemainingTurnFails)
{
    afterErasing(400, [this] { user.later([this] { user.press("btnBack"); }); });
    user.runOver(files);

    EXPECT_EQ(shown(user.messages), std::vector<std::string>(fileCount - 400, runFailureText));
    EXPECT_EQ(user.resultText(), resultLine(400));
    EXPECT_EQ(user.bar().value(), 400);
    EXPECT_EQ(user.bar().maximum(), fileCount);
    EXPECT_EQ(form.fileList().count(), 0);
    expectErased(files.mid(0, 400));
}

// Back, Add files and Next start a second run inside the first. The second
// choice takes some of the first run's files still to come, and new ones:
// those belong to the second run alone.
TEST_F(ShownWindowTest, RunStartedInsideARunErasesOnlyItsOwnEntries)
{
    QList<QByteArray> added = files.mid(500, 250);
    for (int number = 0; number < 250; ++number)
        added.append(tree.write("work/" + numbered("n", number), "added later " + QByteArray::number(number)));
    before = snapshot(tree.path(""));
    std::string innerResult;
    afterErasing(300, [&] {
        user.later([&] {
            user.press("btnBack");
            user.addFiles(added);
            user.press("btnNext");
            innerResult = user.resultText();
        });
    });
    user.runOver(files);

    EXPECT_EQ(innerResult, resultLine(500));
    EXPECT_EQ(user.resultText(), resultLine(300)) << "the first run ends last and counts its own";
    EXPECT_EQ(shown(user.messages), std::vector<std::string>(fileCount - 300, runFailureText));
    EXPECT_EQ(erasedTwice(files + added), 0);
    for (const QByteArray& path : files.mid(300)) {
        if (!added.contains(path)) {
            EXPECT_EQ(calls.count(FileCall::Open, stdPath(path)), 0) << path.toStdString();
        }
    }
    expectErased(files.mid(0, 300) + added);
}

TEST_F(ShownWindowTest, NextShowsTheFinishPageAndTheRunGoesOn)
{
    afterErasing(250, [this] { user.later([this] { user.press("btnNext"); }); });
    user.runOver(files);

    EXPECT_EQ(user.messages.messages.size(), 0);
    EXPECT_EQ(user.resultText(), resultLine(fileCount));
    EXPECT_EQ(user.bar().value(), fileCount);
    EXPECT_FALSE(Application.Terminated());
    expectErased(files);
}

// Exit or the close box in the middle of a run started from the program's
// own main loop: the request stands at once, every turn still completes, and
// only then does the loop end, with status 0.
class EndDuringRunTest : public InterleavingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EndDuringRunTest, EveryTurnCompletesThenTheLoopEndsWithZero)
{
    const bool closeBox = GetParam();
    Application.CreateForm();
    Form1Window& form = mainForm();
    WindowUser user(form);
    int deletesAtRequest = -1;
    afterErasing(500, [&] {
        user.later([&] {
            if (closeBox)
                form.close();
            else
                user.press("Button3");
            if (Application.Terminated())
                deletesAtRequest = deletes;
        });
    });
    std::string result;
    QTimer::singleShot(0, &form, [&] {
        user.runOver(files);
        result = user.resultText();
    });

    const int status = Application.Run();

    EXPECT_EQ(status, 0);
    EXPECT_EQ(deletesAtRequest, 500);
    EXPECT_EQ(result, resultLine(fileCount));
    EXPECT_EQ(deletes, fileCount);
    EXPECT_EQ(user.messages.messages.size(), 0);
    expectErased(files);
}

INSTANTIATE_TEST_SUITE_P(Ways, EndDuringRunTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& way) {
                             return std::string(way.param ? "CloseBox" : "Exit");
                         });

}  // namespace
