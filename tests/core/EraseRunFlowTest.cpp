// The erase run as both programs share it, over real files: the result line,
// the bar, the two messages, and a failure injected at each step of a file.
#include "support/FakeWindow.h"
#include "support/Hooks.h"
#include "support/ScratchFolder.h"
#include "support/StepFaults.h"

#include "HandedOver.h"
#include "platform/Translation.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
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
    // No file is at stake in those turns: the message says why alone, and
    // lists nothing, as Back took those files off the list.
    EXPECT_EQ(window.messages.details, std::vector<std::string>(2, "the list was emptied during the run"));
    EXPECT_EQ(window.form.notErased().count(), 0);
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

// What a run could not erase: each failure names its file and why, under the
// unchanged message, and the run ends with the list of exactly those files in
// place of the picture.
namespace {

class NotErasedTest : public EraseRunFlowTest {
protected:
    // a.txt and c.txt read-only, b.txt and d.txt writable.
    std::vector<std::string> twoOfFourReadOnly()
    {
        std::vector<std::string> files = {folder.write("a.txt", "1"), folder.write("b.txt", "2"),
                                          folder.write("c.txt", "3"), folder.write("d.txt", "4")};
        folder.makeReadOnly("a.txt");
        folder.makeReadOnly("c.txt");
        return files;
    }
};

TEST_F(NotErasedTest, EachFailureNamesItsFileAndTheRunEndsWithTheirList)
{
    const std::vector<std::string> files = twoOfFourReadOnly();
    runOver(files);

    EXPECT_EQ(window.messages.messages, std::vector<std::string>(2, eraseFailureText));
    EXPECT_EQ(window.messages.details,
              (std::vector<std::string>{files[0] + "\nis read-only; kept", files[2] + "\nis read-only; kept"}));
    EXPECT_EQ(window.ListBox1.lines,
              (std::vector<std::string>{files[0] + ": is read-only; kept", files[2] + ": is read-only; kept"}));
    EXPECT_EQ(window.Label2.caption, "2 files were not erased:");
    EXPECT_TRUE(window.Label2.visible);
    EXPECT_TRUE(window.ListBox1.visible);
    EXPECT_FALSE(window.Image4.visible);
    EXPECT_EQ(window.Label1.caption, resultLine(2));
}

TEST_F(NotErasedTest, ARunWithoutFailureKeepsThePicture)
{
    runOver(threeFiles());
    EXPECT_TRUE(window.Image4.visible);
    EXPECT_FALSE(window.Label2.visible);
    EXPECT_FALSE(window.ListBox1.visible);
    EXPECT_TRUE(window.ListBox1.lines.empty());
}

TEST_F(NotErasedTest, OneFileIsCountedInTheSingular)
{
    std::vector<std::string> files = threeFiles();
    folder.makeReadOnly("b.txt");
    runOver(files);
    EXPECT_EQ(window.Label2.caption, "1 file was not erased:");
}

// Ticked at the first failure, the check box silences the rest of that run
// only: every failure is still listed, the count and the work are the same,
// and the next run shows its failures again.
TEST_F(NotErasedTest, DontShowAgainSilencesOnlyTheRestOfThatRun)
{
    const std::vector<std::string> files = twoOfFourReadOnly();
    window.messages.dontShowAgain = true;
    runOver(files);

    EXPECT_EQ(window.messages.messages, std::vector<std::string>{eraseFailureText});
    EXPECT_EQ(window.ListBox1.lines.size(), 2u);
    EXPECT_EQ(window.Label1.caption, resultLine(2));
    EXPECT_FALSE(folder.exists("b.txt"));
    EXPECT_FALSE(folder.exists("d.txt"));

    window.clickBack();
    window.messages.dontShowAgain = false;
    window.addFiles({files[0], files[2]});
    window.clickNext();
    EXPECT_EQ(window.messages.messages, std::vector<std::string>(3, eraseFailureText));
    EXPECT_EQ(window.Label2.caption, "2 files were not erased:");
}

// Back empties the failure list with the file list, and the page shows its
// picture again.
TEST_F(NotErasedTest, BackForgetsTheList)
{
    runOver(twoOfFourReadOnly());
    window.clickBack();
    EXPECT_TRUE(window.ListBox1.lines.empty());
    EXPECT_EQ(window.form.notErased().count(), 0);
    EXPECT_TRUE(window.Image4.visible);
    EXPECT_FALSE(window.ListBox1.visible);
}

// An injected failure of any step gives the system's text for its code.
TEST_F(NotErasedTest, FailedCallGivesTheSystemsReason)
{
    const std::vector<std::string> files = threeFiles();
    {
        const FileCallFault injected(platform::FileCall::Delete, 2, ENOSPC);
        runOver(files);
    }
    const std::string reason = std::error_code(ENOSPC, std::generic_category()).message();
    EXPECT_EQ(window.messages.details, std::vector<std::string>{files[1] + '\n' + reason});
    EXPECT_EQ(window.ListBox1.lines, std::vector<std::string>{files[1] + ": " + reason});
}

// In a right-to-left language a path set into a sentence is isolated (FSI
// ... PDI), so that "Report 2024 (final).txt" reads whole and in its own
// order: in the failure message, the list of what was not erased and the
// left-out message. Every other language shows it as it is, and what Ctrl+C
// copies is the bare path in all of them.
struct Direction {
    const char* language;
    bool isolated;
};
const Direction directions[] = {{"ar", true}, {"he", true}, {"fa", true}, {"de", false}, {"C", false}};

TEST_F(NotErasedTest, APathInARightToLeftSentenceIsIsolated)
{
    const std::string file = folder.write("Report 2024 (final).txt", "1");
    folder.makeReadOnly("Report 2024 (final).txt");
    for (const Direction& direction : directions) {
        SCOPED_TRACE(direction.language);
        const std::string language = direction.language;
        ASSERT_EQ(platform::useLanguage({language}), language == "C" ? "" : language);
        const auto shown = [&](const std::string& path) {
            return direction.isolated ? "\xE2\x81\xA8" + path + "\xE2\x81\xA9" : path;
        };
        FakeWindow run;
        run.clickNext();
        run.addFiles({file});
        run.clickNext();
        ASSERT_EQ(run.form.notErased().count(), 1);
        const std::string reason = run.form.notErased().at(0).reason;
        EXPECT_EQ(run.messages.details, std::vector<std::string>{shown(file) + '\n' + reason});
        EXPECT_EQ(run.ListBox1.lines, std::vector<std::string>{shown(file) + ": " + reason});
        EXPECT_EQ(run.form.notErased().copiedText({}), file + '\t' + reason + '\n');

        // The root of the scratch folder's file system ("/", "C:\\") is never
        // emptied; each system names it its own way in the message.
        const std::string root = file.substr(0, file.find_first_of("/\\") + 1);
        const HandedOver handed = takeHandedOver({root}, [] { return true; });
        ASSERT_EQ(handed.leftOut.size(), 1u);
        const std::string& leftOut = handed.leftOut[0];
        const std::size_t isolate = leftOut.find("\xE2\x81\xA8");
        EXPECT_EQ(isolate != std::string::npos, direction.isolated) << leftOut;
        EXPECT_EQ(leftOut.find("\xE2\x81\xA9", isolate == std::string::npos ? 0 : isolate) != std::string::npos,
                  direction.isolated)
            << leftOut;
    }
    platform::useLanguage({"C"});
}

TEST(NotErasedListTest, CopiesTheChosenRowsOrAllAsTabSeparatedLines)
{
    NotErasedList list;
    list.add("/a", "is read-only; kept");
    list.add("/b c", "Permission denied");
    list.add("/d", "is a folder; folders are not erased");
    EXPECT_EQ(list.copiedText({}), "/a\tis read-only; kept\n/b c\tPermission denied\n/d\tis a folder; folders are not erased\n");
    EXPECT_EQ(list.copiedText({2, 0}), "/a\tis read-only; kept\n/d\tis a folder; folders are not erased\n");
    list.clear();
    EXPECT_EQ(list.copiedText({}), "");
}

}  // namespace
