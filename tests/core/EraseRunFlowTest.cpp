// The erase run as both programs share it, over real files: the result line,
// the bar, the two messages, and a failure injected at each step of a file.
#include "support/FakeWindow.h"
#include "support/Hooks.h"
#include "support/ScratchFolder.h"
#include "support/StepFaults.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::string resultLine(int wiped)
{
    return "Process Complete. " + std::to_string(wiped) + " files wiped. Click Next to continue.";
}

class EraseRunFlowTest : public ::testing::Test {
protected:
    // From the welcome page: the files listed, then Next, which runs the erase.
    void runOver(std::vector<std::string> files)
    {
        window.clickNext();
        window.addFiles(std::move(files));
        window.clickNext();
    }

    std::vector<std::string> threeFiles() const
    {
        return {folder.write("a.txt", "first"), folder.write("b.txt", "second"), folder.write("c.txt", "third")};
    }

    ScratchFolder folder;
    FakeWindow window;
};

TEST_F(EraseRunFlowTest, ThreeWritableFilesAreAllWiped)
{
    runOver(threeFiles());
    EXPECT_TRUE(window.messages.messages.empty());
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        EXPECT_FALSE(folder.exists(name)) << name;
    EXPECT_EQ(window.ProgressBar1.position, 3);
    EXPECT_EQ(window.ProgressBar1.maximum, 3);
    EXPECT_EQ(window.Label1.caption, resultLine(3));
    EXPECT_EQ(window.entries().size(), 3u);
}

TEST_F(EraseRunFlowTest, ReadOnlyFileIsReportedLeftWholeAndNotCounted)
{
    std::vector<std::string> files = threeFiles();
    folder.makeReadOnly("b.txt");
    runOver(files);
    EXPECT_EQ(window.messages.messages, std::vector<std::string>{eraseFailureText});
    EXPECT_EQ(folder.read("b.txt"), std::optional<std::string>("second"));
    EXPECT_FALSE(folder.exists("a.txt"));
    EXPECT_FALSE(folder.exists("c.txt"));
    EXPECT_EQ(window.ProgressBar1.position, 3);
    EXPECT_EQ(window.Label1.caption, resultLine(2));
}

TEST_F(EraseRunFlowTest, FileListedTwiceIsErasedOnceWithoutComplaint)
{
    const std::string file = folder.write("twice", "x");
    runOver({file, file});
    EXPECT_TRUE(window.messages.messages.empty());
    EXPECT_FALSE(folder.exists("twice"));
    EXPECT_EQ(window.Label1.caption, resultLine(2));
}

class EraseStepFaultTest : public EraseRunFlowTest, public ::testing::WithParamInterface<StepFault> {};

// A failure at any step of the middle file shows the erase failure message
// once, leaves that file (cut, if the cut happened) and costs only its count.
TEST_P(EraseStepFaultTest, CostsOnlyThatFile)
{
    const StepFault& fault = GetParam();
    const std::vector<std::string> files = threeFiles();
    {
        const FileCallFault injected(fault.call, fault.occurrence, EIO);
        runOver(files);
    }
    EXPECT_EQ(window.messages.messages, std::vector<std::string>{eraseFailureText});
    EXPECT_FALSE(folder.exists("a.txt"));
    EXPECT_EQ(folder.read("b.txt"), std::optional<std::string>(fault.beforeAnyCut ? "second" : ""));
    EXPECT_FALSE(folder.exists("c.txt"));
    EXPECT_EQ(window.ProgressBar1.position, 3);
    EXPECT_EQ(window.Label1.caption, resultLine(2));
    EXPECT_EQ(window.entries(), files);
}

INSTANTIATE_TEST_SUITE_P(Steps, EraseStepFaultTest, ::testing::ValuesIn(stepFaults),
                         [](const ::testing::TestParamInfo<StepFault>& row) { return std::string(row.param.name); });

// Back in the middle of a run (here, as the first file's deletion ends)
// empties the list: every later turn fails as a run turn, the bar stops, and
// the line counts what was really erased. Files added then are not this run's.
TEST_F(EraseRunFlowTest, BackAndAddDuringARunFailTheRemainingTurns)
{
    const std::vector<std::string> files = threeFiles();
    FileCallLog calls;
    bool pressed = false;
    calls.onCall = [&](platform::FileCall call, const std::string&) {
        if (call == platform::FileCall::Delete && !pressed) {
            pressed = true;
            window.clickBack();
            window.addFiles({folder.write("late", "new")});
        }
    };
    runOver(files);

    EXPECT_EQ(window.messages.messages, std::vector<std::string>(2, runFailureText));
    EXPECT_FALSE(folder.exists("a.txt"));
    EXPECT_EQ(folder.read("b.txt"), std::optional<std::string>("second"));
    EXPECT_EQ(folder.read("late"), std::optional<std::string>("new"));
    EXPECT_EQ(window.ProgressBar1.position, 1);
    EXPECT_EQ(window.ProgressBar1.maximum, 3);
    EXPECT_EQ(window.Label1.caption, resultLine(1));
    EXPECT_EQ(window.page(), 1);
}

// A second run starts its bar from 0 and counts its own entries.
TEST_F(EraseRunFlowTest, FreshRunAfterBackStartsOver)
{
    runOver(threeFiles());
    window.clickBack();
    window.addFiles({folder.write("d", "4")});
    window.clickNext();
    EXPECT_EQ(window.ProgressBar1.maximum, 1);
    EXPECT_EQ(window.ProgressBar1.position, 1);
    EXPECT_EQ(window.Label1.caption, resultLine(1));
}

}  // namespace
