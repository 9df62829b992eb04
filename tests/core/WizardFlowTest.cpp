// The page flow as both programs share it: what Next, Back and Exit do on
// each page, told through toolkit-free stand-ins for the window's parts.
#include "platform/Application.h"
#include "support/FakeWindow.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const char* const emptyListMessage = "Please add files to erase.";

struct Shown {
    int page;
    bool backVisible;
    std::string nextCaption;

    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << "page " << shown.page << (shown.backVisible ? ", Back, " : ", no Back, ") << shown.nextCaption;
}

Shown shownBy(const FakeWindow& window)
{
    return {window.page(), window.btnBack.visible, window.btnNext.caption};
}

}  // namespace

TEST(WizardFlow, StartsOnTheWelcomePageUnderItsCaption)
{
    FakeWindow window;
    EXPECT_EQ(shownBy(window), (Shown{0, false, "&Next"}));
    EXPECT_EQ(window.Form1.caption, "Brisvane  v1.02");
    EXPECT_EQ(window.Label1.caption, "Total files");
}

// One walk through every move the strip offers, checking the page and the
// buttons after each.
TEST(WizardFlow, NextAndBackWalkThePages)
{
    ScratchFolder folder;
    FakeWindow window;
    struct Step {
        const char* move;
        Shown expected;
    };
    const Step steps[] = {
        {"next", {1, true, "&Next"}},  {"back", {0, false, "&Next"}}, {"next", {1, true, "&Next"}},
        {"add", {1, true, "&Next"}},   {"next", {2, true, "&Next"}},  {"next", {3, true, "&Close"}},
        {"back", {2, true, "&Next"}},  {"next", {3, true, "&Close"}}, {"back", {2, true, "&Next"}},
        {"back", {1, true, "&Next"}},
    };
    for (const Step& step : steps) {
        const std::string move = step.move;
        SCOPED_TRACE(move + " from page " + std::to_string(window.page()));
        if (move == "next")
            window.clickNext();
        else if (move == "back")
            window.clickBack();
        else
            window.addFiles({folder.write("a", "1")});
        EXPECT_EQ(shownBy(window), step.expected);
    }
    EXPECT_TRUE(window.messages.messages.empty());
    // Only the one move from the add-files page ran the erase.
    EXPECT_FALSE(folder.exists("a"));
    EXPECT_EQ(window.ProgressBar1.position, 1);
}

TEST(WizardFlow, NextWithAnEmptyListShowsTheMessageAndStays)
{
    FakeWindow window;
    window.clickNext();
    window.clickNext();
    EXPECT_EQ(window.messages.messages, std::vector<std::string>{emptyListMessage});
    EXPECT_EQ(shownBy(window), (Shown{1, true, "&Next"}));
}

// The list survives a visit to the welcome page; leaving the process page
// backwards empties it.
TEST(WizardFlow, OnlyBackFromTheProcessPageEmptiesTheList)
{
    ScratchFolder folder;
    FakeWindow window;
    window.clickNext();
    window.addFiles({folder.write("b", "1"), folder.write("a", "2")});
    window.clickBack();
    window.clickNext();
    EXPECT_EQ(window.entries(), (std::vector<std::string>{folder.path("a"), folder.path("b")}));

    window.clickNext();
    EXPECT_EQ(window.entries().size(), 2u) << "a run leaves its entries listed";
    window.clickBack();
    EXPECT_TRUE(window.entries().empty());
    window.clickNext();
    EXPECT_EQ(window.messages.messages, std::vector<std::string>{emptyListMessage});
}

TEST(WizardFlow, RemoveAndClearWorkOnTheListedEntries)
{
    FakeWindow window;
    window.clickNext();
    window.addFiles({"/f/d", "/f/b", "/f/a", "/f/c"});
    window.addFiles({});  // a cancelled chooser
    window.removeSelected({});
    EXPECT_EQ(window.entries().size(), 4u);

    window.removeSelected({1, 3});
    EXPECT_EQ(window.entries(), (std::vector<std::string>{"/f/a", "/f/c"}));
    EXPECT_EQ(window.ListView1.currentRow, 1) << "the keyboard stays where the removed lines were";

    window.clearList();
    window.clearList();
    EXPECT_TRUE(window.entries().empty());
}

// Close on the finish page and Exit anywhere only ask the loop to end: the
// handler goes on, and the finish page stays.
TEST(WizardFlow, CloseOnTheFinishPageRequestsTermination)
{
    ScratchFolder folder;
    FakeWindow window;
    window.clickNext();
    window.addFiles({folder.write("a", "1")});
    window.clickNext();
    window.clickNext();
    ASSERT_FALSE(platform::Application.Terminated());
    window.clickNext();
    EXPECT_TRUE(platform::Application.Terminated());
    EXPECT_EQ(shownBy(window), (Shown{3, true, "&Close"}));
}

// Files dropped or pasted join the list as one chooser pass would, on the
// add-files page only; what the chooser never gives is left out.
TEST(WizardFlow, DroppedFilesJoinTheListOnTheAddFilesPageOnly)
{
    ScratchFolder folder;
    const std::string a = folder.write("a", "1");
    const std::string b = folder.write("b", "2");
    const std::vector<std::string> dropped = {b, folder.folder("sub"), a, folder.path("missing"), a};
    FakeWindow window;

    EXPECT_FALSE(window.form.acceptsDroppedFiles());
    window.form.addDroppedFiles(dropped);
    window.clickNext();
    ASSERT_TRUE(window.form.acceptsDroppedFiles());
    window.form.addDroppedFiles(dropped);
    EXPECT_EQ(window.entries(), (std::vector<std::string>{a, a, b}));

    window.clickNext();
    EXPECT_FALSE(window.form.acceptsDroppedFiles());
    window.form.addDroppedFiles({folder.write("c", "3")});
    EXPECT_EQ(window.entries().size(), 3u);
}

// Files handed over at start open the window on the add-files page, listed as
// one chooser pass; a start without any stays on the welcome page.
TEST(WizardFlow, FilesGivenAtStartOpenTheAddFilesPage)
{
    ScratchFolder folder;
    const std::string a = folder.write("a", "1");
    const std::string b = folder.write("b", "2");
    FakeWindow window;

    window.form.openWithFiles({});
    EXPECT_EQ(shownBy(window), (Shown{0, false, "&Next"}));
    EXPECT_FALSE(window.Form1.shown);

    window.form.openWithFiles({b, folder.folder("sub"), a, folder.path("missing"), a});
    EXPECT_EQ(shownBy(window), (Shown{1, true, "&Next"}));
    EXPECT_TRUE(window.Form1.shown);
    EXPECT_EQ(window.entries(), (std::vector<std::string>{a, a, b}));
}

// What a start's files have to say comes over the window, shown already on
// the page they go to: a file system's root is never emptied.
TEST(WizardFlow, AStartsMessageComesOverItsWindow)
{
    ScratchFolder folder;
    const std::string root = std::filesystem::path(folder.path("")).root_path().string();
    FakeWindow window;
    std::vector<Shown> behindMessages;
    window.messages.onMessage = [&](const std::string&) {
        EXPECT_TRUE(window.Form1.shown);
        behindMessages.push_back(shownBy(window));
    };

    window.form.openWithFiles({root});
    ASSERT_EQ(window.messages.messages.size(), 1u);
    EXPECT_NE(window.messages.messages[0].find("never emptied"), std::string::npos) << window.messages.messages[0];
    EXPECT_EQ(behindMessages, (std::vector<Shown>{{1, true, "&Next"}}));
    EXPECT_TRUE(window.entries().empty());
}

// A name given relative to the folder the program starts in is listed in full,
// as the chooser would list it.
TEST(WizardFlow, RelativeNamesGivenAtStartAreListedInFull)
{
    ScratchFolder folder;
    const std::string a = folder.write("a", "1");
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(a).parent_path());
    FakeWindow window;

    window.form.openWithFiles({"a", "missing"});
    EXPECT_EQ(window.entries(), (std::vector<std::string>{a}));
    // A folder in use as the current one cannot be removed on every system.
    std::filesystem::current_path(started);
}
