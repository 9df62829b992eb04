// Folders dropped on the list of the real window: each becomes the entries
// under it, a run erases them file by file and removes the folders it left
// empty, and nothing outside the folder changes.
#include "Form1Window.h"
#include "platform/Application.h"
#include "support/CollationLocale.h"
#include "support/Paths.h"
#include "support/ShownWindow.h"
#include "support/Snapshot.h"
#include "support/TempTree.h"
#include "support/WindowUser.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTableView>
#include <QUrl>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const eraseFailure = "Движа глюка, аднака!!!";

std::string leftOutLine(const QByteArray& folder)
{
    std::string line(1, '"');
    line += folder.toStdString();
    line += "\" was left out: the system's own folders, the home folder and the roots of file systems are never "
            "emptied.";
    return line;
}

using Kept = std::pair<std::string, std::string>;

// What the run's list of what was not erased holds, path and why.
std::vector<Kept> notErased(const TForm1& form)
{
    std::vector<Kept> kept;
    for (int row = 0; row < form.notErased().count(); ++row)
        kept.emplace_back(form.notErased().at(row).path, form.notErased().at(row).reason);
    return kept;
}

class FolderDropTest : public ShownWindowTest {
protected:
    void SetUp() override
    {
        ShownWindowTest::SetUp();
        ASSERT_TRUE(bytes.active());
        view = form.findChild<QTableView*>(QStringLiteral("ListView"));
        ASSERT_NE(view, nullptr);
        user.press("btnNext");
    }

    // A file manager's drop of `paths` on the list.
    void drop(const QList<QByteArray>& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QByteArray& path : paths)
            urls.append(QUrl::fromLocalFile(QFile::decodeName(path)));
        data.setUrls(urls);
        QWidget* viewport = view->viewport();
        const QPoint middle = viewport->rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QDropEvent dropped(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &dropped);
    }

    QList<QByteArray> listed() const { return listedPaths(*view); }

    const CollationLocale bytes{"C"};
    TempTree tree;
    WindowUser user{form};
    QTableView* view = nullptr;
};

// A tree with nested folders, an empty one, links out of it, a FIFO, a
// read-only file and names a URL must escape. Outside it: the folder and
// the file its links lead to.
TEST_F(FolderDropTest, ATreeIsErasedFileByFileAndTheFoldersItEmptiedAreRemoved)
{
    const QByteArray outside = tree.folder("outside");
    tree.write("outside/kept.txt", "outside");
    const QByteArray outsideFile = tree.write("outside-file.txt", "outside file");
    const QByteArray handed = tree.folder("handed");
    tree.write("handed/top.txt", "1");
    tree.folder("handed/with space \xc3\xa9");
    tree.write("handed/with space \xc3\xa9/nested \xe2\x82\xac.txt", "2");
    tree.folder("handed/a");
    tree.folder("handed/a/b");
    tree.write("handed/a/b/deep.txt", "3");
    tree.folder("handed/empty");
    tree.folder("handed/kept");
    tree.write("handed/kept/gone.txt", "4");
    tree.write("handed/kept/read-only.txt", "stays", 0444);
    tree.symlink("handed/link-to-folder", outside);
    tree.symlink("handed/link-to-file", outsideFile);
    tree.fifo("handed/fifo");
    const Snapshot outsideBefore = snapshot(outside);
    const std::optional<QByteArray> outsideFileBefore = tree.read("outside-file.txt");

    drop({handed + "/"});

    const QList<QByteArray> expected = {
        handed + "/a/b/deep.txt",     handed + "/fifo",
        handed + "/kept/gone.txt",    handed + "/kept/read-only.txt",
        handed + "/link-to-file",     handed + "/link-to-folder",
        handed + "/top.txt",          handed + "/with space \xc3\xa9/nested \xe2\x82\xac.txt",
    };
    EXPECT_EQ(listed(), expected);
    EXPECT_TRUE(user.messages.messages.empty());

    user.press("btnNext");

    // The read-only file, both links and the FIFO are refused, one message each.
    EXPECT_EQ(user.messages.messages, std::vector<std::string>(4, eraseFailure));
    EXPECT_EQ(user.resultText(), "Process Complete. 4 files wiped. Click Next to continue.");
    Snapshot left = snapshot(tree.path(""));
    for (auto entry = left.begin(); entry != left.end();)
        entry = entry->first.starts_with("handed") ? std::next(entry) : left.erase(entry);
    std::vector<std::string> names;
    for (const auto& [name, node] : left)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"handed", "handed/fifo", "handed/kept", "handed/kept/read-only.txt",
                                               "handed/link-to-file", "handed/link-to-folder"}));
    EXPECT_EQ(tree.read("handed/kept/read-only.txt"), "stays");
    EXPECT_EQ(snapshot(outside), outsideBefore);
    EXPECT_EQ(tree.read("outside-file.txt"), outsideFileBefore);
    // The folders the run could not remove come after its files, deepest first.
    const std::vector<Kept> kept = notErased(form.form());
    ASSERT_EQ(kept.size(), 6U);
    EXPECT_EQ(kept[4], Kept(stdPath(handed + "/kept"), "Directory not empty"));
    EXPECT_EQ(kept[5], Kept(stdPath(handed), "Directory not empty"));
}

// The home folder however it is spelled, and a folder that holds it, are
// left out with one message, and the rest of the same drop is taken; a
// folder inside the home is not refused.
TEST_F(FolderDropTest, TheHomeFolderAndWhatHoldsItAreLeftOutAndTheRestOfTheDropTaken)
{
    const QByteArray users = tree.folder("users");
    const QByteArray home = tree.folder("users/me");
    tree.write("users/me/letter.txt", "keep");
    tree.write("users/other.txt", "keep");
    tree.folder("users/me/inside");
    const QByteArray inside = tree.write("users/me/inside/old.txt", "old");
    const QByteArray beside = tree.write("beside.txt", "beside");
    ASSERT_EQ(::setenv("HOME", home.constData(), 1), 0);

    drop({home, home + "//", home + "/inside/..", users, users + "/../users/", home + "/inside", beside});

    EXPECT_EQ(listed(), (QList<QByteArray>{beside, inside}));
    EXPECT_EQ(user.messages.messages,
              std::vector<std::string>{leftOutLine(home) + "\n" + leftOutLine(home) + "\n" +
                                       leftOutLine(home + "/inside/..") + "\n" + leftOutLine(users) + "\n" +
                                       leftOutLine(users + "/../users")});
}

// What a walk finds lands only in the list it was started for: leaving the
// page or clearing the list while it goes drops it, and Exit ends it.
TEST_F(FolderDropTest, AWalkLandsOnlyInTheListItWasFor)
{
    const QByteArray handed = tree.folder("handed");
    tree.write("handed/a.txt", "a");
    struct Move {
        const char* what;
        const char* button;
        int pageAfter;
    };
    for (const Move& move : {Move{"back", "btnBack", TForm1::WelcomePage}, Move{"clear", "Button6", TForm1::AddFilesPage},
                             Move{"exit", "Button3", TForm1::AddFilesPage}}) {
        SCOPED_TRACE(move.what);
        // Runs at the walk's first turn of the event loop.
        user.later([&] { user.press(move.button); });
        drop({handed});
        EXPECT_EQ(notebook->currentIndex(), move.pageAfter);
        EXPECT_TRUE(listed().isEmpty());
        if (notebook->currentIndex() == TForm1::WelcomePage)
            user.press("btnNext");
    }
    EXPECT_EQ(tree.read("handed/a.txt"), "a");
}

// What the user does while a drop is on its way (at the first turn it gives
// the event loop): Next erases what is listed and nothing of the drop; a
// second drop joins after the first, its message after the first's; Clear
// drops both; a row removed leaves the drop to land among the rest.
TEST_F(FolderDropTest, NextDuringADropErasesOnlyWhatIsListed)
{
    const QByteArray chosen = tree.write("chosen.txt", "chosen");
    user.addFiles(QList<QByteArray>{chosen});
    const QByteArray handed = tree.folder("handed");
    tree.write("handed/a.txt", "a");

    user.later([&] { user.press("btnNext"); });
    drop({handed});

    EXPECT_FALSE(tree.exists("chosen.txt"));
    EXPECT_EQ(tree.read("handed/a.txt"), "a");
    EXPECT_EQ(user.resultText(), "Process Complete. 1 files wiped. Click Next to continue.");
    EXPECT_EQ(listed(), QList<QByteArray>{chosen});
}

TEST_F(FolderDropTest, ADropDuringAnotherJoinsAfterIt)
{
    const QByteArray one = tree.folder("one");
    const QByteArray two = tree.folder("two");
    const QByteArray home = tree.folder("home");
    const QList<QByteArray> files = {tree.write("one/1.txt", "1"), tree.write("two/2.txt", "2")};
    ASSERT_EQ(::setenv("HOME", home.constData(), 1), 0);

    user.later([&] { drop({two, "/"}); });
    drop({one, home});

    EXPECT_EQ(listed(), files);
    EXPECT_EQ(user.messages.messages, (std::vector<std::string>{leftOutLine(home), leftOutLine("/")}));
}

TEST_F(FolderDropTest, ClearDropsEveryDropOnItsWay)
{
    const QByteArray one = tree.folder("one");
    const QByteArray two = tree.folder("two");
    tree.write("one/1.txt", "1");
    tree.write("two/2.txt", "2");

    user.later([&] {
        drop({two});
        user.press("Button6");
    });
    drop({one});

    EXPECT_TRUE(listed().isEmpty());
    drop({two});
    EXPECT_EQ(listed(), QList<QByteArray>{two + "/2.txt"});
}

TEST_F(FolderDropTest, ARowRemovedDuringADropLeavesItToLandAmongTheRest)
{
    const QList<QByteArray> chosen = {tree.write("a.txt", "a"), tree.write("z.txt", "z")};
    user.addFiles(chosen);
    const QByteArray handed = tree.folder("m");
    tree.write("m/1.txt", "1");

    user.later([&] {
        view->selectRow(0);
        user.press("Button5");
    });
    drop({handed});

    EXPECT_EQ(listed(), (QList<QByteArray>{handed + "/1.txt", chosen[1]}));
}

// Taking a folder's file off the list keeps the whole folder: nothing under
// it is removed, not even a folder the run leaves empty.
TEST_F(FolderDropTest, RemovingOneOfAFoldersFilesKeepsTheFolder)
{
    const QByteArray handed = tree.folder("handed");
    tree.write("handed/a.txt", "a");
    tree.folder("handed/sub");
    tree.write("handed/sub/b.txt", "b");
    tree.folder("handed/empty");
    tree.folder("other");
    tree.write("other/c.txt", "c");
    drop({handed, tree.path("other")});
    ASSERT_EQ(listed(), (QList<QByteArray>{handed + "/a.txt", handed + "/sub/b.txt", tree.path("other/c.txt")}));

    view->selectRow(0);
    user.press("Button5");
    user.press("btnNext");

    EXPECT_EQ(tree.read("handed/a.txt"), "a");
    EXPECT_FALSE(tree.exists("handed/sub/b.txt"));
    EXPECT_TRUE(tree.exists("handed/sub"));
    EXPECT_TRUE(tree.exists("handed/empty"));
    EXPECT_FALSE(tree.exists("other"));
    EXPECT_TRUE(notErased(form.form()).empty());
}

// Another file system mounted inside the tree is not walked into, and what
// it holds stays.
TEST_F(FolderDropTest, AMountPointInsideTheTreeIsNotCrossed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting needs root";
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "no mount namespace of its own here";
    const QByteArray handed = tree.folder("handed");
    tree.write("handed/a.txt", "a");
    const QByteArray mounted = tree.folder("handed/mounted");
    ASSERT_EQ(::mount("tmpfs", mounted.constData(), "tmpfs", 0, nullptr), 0);
    tree.write("handed/mounted/other.txt", "other");

    drop({handed});
    EXPECT_EQ(listed(), QList<QByteArray>{handed + "/a.txt"});
    user.press("btnNext");

    EXPECT_EQ(tree.read("handed/mounted/other.txt"), "other");
    EXPECT_EQ(notErased(form.form()), std::vector<Kept>{Kept(stdPath(handed), "Directory not empty")});
    // Dropped itself, the mount point is the root of a file system.
    user.press("btnBack");
    drop({mounted});
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(user.messages.messages, std::vector<std::string>{leftOutLine(mounted)});
    ::umount(mounted.constData());
}

}  // namespace
