// The erase run as the user starts it: files chosen, Next pressed on the
// add-files page, the run going on inside that click.
#include "Form1Window.h"
#include "support/Expectations.h"
#include "support/HangGuard.h"
#include "support/Hooks.h"
#include "support/StepFaults.h"
#include "support/TempTree.h"
#include "support/WindowUser.h"

#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

class EraseRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, hangGuardMs));
        // Every value the bar takes, in order.
        QObject::connect(&user.bar(), &QProgressBar::valueChanged,
                         [this](int value) { barValues.push_back(value); });
    }

    // The three files most runs start from, listed in this order.
    QList<QByteArray> threeFiles()
    {
        return {tree.write("a.txt", "first"), tree.write("b.txt", "second"), tree.write("c.txt", "third")};
    }

    void expectBar(int value, int maximum) const
    {
        EXPECT_EQ(user.bar().value(), value);
        EXPECT_EQ(user.bar().maximum(), maximum);
    }

    QList<QByteArray> listed() const
    {
        QList<QByteArray> result;
        for (int row = 0; row < form.fileList().count(); ++row)
            result.append(QByteArray::fromStdString(form.fileList().entryAddedBefore(row, form.fileList().nextStamp())));
        return result;
    }

    TempTree tree;
    std::vector<int> barValues;  // outlives the form that feeds it
    Form1Window form;
    WindowUser user{form};
};

TEST_F(EraseRunTest, ThreeWritableFilesAreAllWiped)
{
    const QList<QByteArray> files = threeFiles();
    user.runOver(files);

    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        EXPECT_FALSE(tree.exists(name)) << name;
    EXPECT_EQ(shown(user.messages), std::vector<std::string>{});
    expectBar(3, 3);
    EXPECT_EQ(user.resultText(), resultLine(3));
    EXPECT_EQ(listed(), files) << "a run leaves its entries listed";
}

// The count is of files really gone, not of entries.
TEST_F(EraseRunTest, ReadOnlyFileIsReportedAndNotCounted)
{
    const QList<QByteArray> files = {tree.write("a.txt", "first"), tree.write("b.txt", "keep me", 0444),
                                     tree.write("c.txt", "third")};
    user.runOver(files);

    EXPECT_EQ(shown(user.messages), std::vector<std::string>{eraseFailureText});
    EXPECT_FALSE(tree.exists("a.txt"));
    EXPECT_EQ(tree.read("b.txt"), std::optional<QByteArray>("keep me"));
    EXPECT_FALSE(tree.exists("c.txt"));
    expectBar(3, 3);
    EXPECT_EQ(user.resultText(), resultLine(2));
    EXPECT_EQ(listed(), files);
}

// The second turn finds the name gone but its folder there: created empty,
// deleted, and counted like any other.
TEST_F(EraseRunTest, FileListedTwiceIsErasedOnceWithoutComplaint)
{
    const QByteArray file = tree.write("twice.txt", "data");
    user.runOver({file, file});

    EXPECT_FALSE(tree.exists("twice.txt"));
    EXPECT_EQ(shown(user.messages), std::vector<std::string>{});
    expectBar(2, 2);
    EXPECT_EQ(user.resultText(), resultLine(2));
}

// One step of the middle file's erasure fails; the run reports it once, goes
// on, and counts only the two that went.
class EraseRunFaultTest : public EraseRunTest, public ::testing::WithParamInterface<StepFault> {};

TEST_P(EraseRunFaultTest, FailureAtOneStepCostsOnlyThatFile)
{
    const StepFault& fault = GetParam();
    const QList<QByteArray> files = threeFiles();
    {
        const FileCallFault injected(fault.call, fault.occurrence, EIO);
        user.runOver(files);
    }

    EXPECT_EQ(shown(user.messages), std::vector<std::string>{eraseFailureText});
    EXPECT_FALSE(tree.exists("a.txt"));
    EXPECT_EQ(tree.read("b.txt"), std::optional<QByteArray>(fault.beforeAnyCut ? "second" : ""));
    EXPECT_FALSE(tree.exists("c.txt"));
    expectBar(3, 3);
    EXPECT_EQ(user.resultText(), resultLine(2));
    EXPECT_EQ(listed(), files);
}

INSTANTIATE_TEST_SUITE_P(Steps, EraseRunFaultTest, ::testing::ValuesIn(stepFaults),
                         [](const ::testing::TestParamInfo<StepFault>& row) { return std::string(row.param.name); });

// A second run must not carry anything over from the first: the bar starts
// again from 0 and the line counts the new entries.
TEST_F(EraseRunTest, FreshRunAfterBackStartsOver)
{
    user.runOver({tree.write("one", "1"), tree.write("two", "2")});
    ASSERT_EQ(user.resultText(), resultLine(2));

    user.press("btnBack");
    ASSERT_EQ(form.fileList().count(), 0) << "Back from the process page empties the list";
    user.addFiles({tree.write("three", "3"), tree.write("four", "4"), tree.write("five", "5")});
    barValues.clear();
    user.press("btnNext");

    EXPECT_EQ(barValues, (std::vector<int>{0, 1, 2, 3}));
    expectBar(3, 3);
    EXPECT_EQ(user.resultText(), resultLine(3));
    for (const char* name : {"one", "two", "three", "four", "five"})
        EXPECT_FALSE(tree.exists(name)) << name;
    EXPECT_EQ(shown(user.messages), std::vector<std::string>{});
}

// Back pressed while the run is going empties the list under it: each turn
// still to come fails on its own with the run failure message, the bar stays
// where it was, and the files of those turns are never touched.
TEST_F(EraseRunTest, BackPressedBetweenTurnsFailsEveryRemainingTurn)
{
    const QList<QByteArray> files = {tree.write("a", "1"), tree.write("b", "2"), tree.write("c", "3"),
                                     tree.write("d", "4")};
    user.press("btnNext");
    user.addFiles(files);
    // The click arrives while the run hands the event loop its first turn.
    QTimer::singleShot(0, &form, [this] { user.press("btnBack"); });
    user.press("btnNext");

    EXPECT_EQ(shown(user.messages), std::vector<std::string>(3, runFailureText));
    expectBar(1, 4);
    EXPECT_EQ(user.resultText(), resultLine(1));
    EXPECT_FALSE(tree.exists("a"));
    EXPECT_EQ(tree.read("b"), std::optional<QByteArray>("2"));
    EXPECT_EQ(tree.read("c"), std::optional<QByteArray>("3"));
    EXPECT_EQ(tree.read("d"), std::optional<QByteArray>("4"));
    EXPECT_EQ(form.fileList().count(), 0);
}

// The same, with Back pressed while an erase failure message is up: that
// turn's file still counts as failed, and only the turns after it fail as a run.
TEST_F(EraseRunTest, BackPressedWhileAMessageIsUpFailsTheTurnsAfterIt)
{
    const QList<QByteArray> files = {tree.write("a", "1"), tree.write("b", "2", 0444), tree.write("c", "3"),
                                     tree.write("d", "4")};
    user.messages.onMessage = [this](const std::string& message) {
        if (message == eraseFailureText)
            user.press("btnBack");
    };
    user.runOver(files);

    EXPECT_EQ(shown(user.messages), (std::vector<std::string>{eraseFailureText, runFailureText, runFailureText}));
    expectBar(2, 4);
    EXPECT_EQ(user.resultText(), resultLine(1));
    EXPECT_FALSE(tree.exists("a"));
    EXPECT_EQ(tree.read("b"), std::optional<QByteArray>("2"));
    EXPECT_EQ(tree.read("c"), std::optional<QByteArray>("3"));
    EXPECT_EQ(tree.read("d"), std::optional<QByteArray>("4"));
}

// Back and Add files during the run put new entries at positions the run has
// yet to reach; they were not in the list when it began, so it must not
// erase them.
TEST_F(EraseRunTest, EntriesAddedDuringTheRunAreLeftAlone)
{
    const QList<QByteArray> old = {tree.write("a", "1"), tree.write("b", "2"), tree.write("c", "3"),
                                   tree.write("d", "4")};
    const QList<QByteArray> added = {tree.write("x", "new 1"), tree.write("y", "new 2"), tree.write("z", "new 3")};
    user.press("btnNext");
    user.addFiles(old);
    QTimer::singleShot(0, &form, [&] {
        user.press("btnBack");
        user.addFiles(added);
    });
    user.press("btnNext");

    EXPECT_EQ(shown(user.messages), std::vector<std::string>(3, runFailureText));
    expectBar(1, 4);
    EXPECT_EQ(user.resultText(), resultLine(1));
    EXPECT_FALSE(tree.exists("a"));
    for (const char* name : {"b", "c", "d"})
        EXPECT_TRUE(tree.exists(name)) << name;
    EXPECT_EQ(tree.read("x"), std::optional<QByteArray>("new 1"));
    EXPECT_EQ(tree.read("y"), std::optional<QByteArray>("new 2"));
    EXPECT_EQ(tree.read("z"), std::optional<QByteArray>("new 3"));
    EXPECT_EQ(listed(), added);
}

}  // namespace
