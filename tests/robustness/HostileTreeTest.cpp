// Whatever the chosen names turn out to be when the run reaches them, the
// run through the window erases exactly those it can, reports each one it
// cannot, and leaves every other byte under the folder as it was.
#include "Form1Window.h"
#include "robustness/AsOrdinaryUser.h"
#include "robustness/Watchdog.h"
#include "support/Expectations.h"
#include "support/HangGuard.h"
#include "support/Snapshot.h"
#include "support/TempTree.h"
#include "support/WindowUser.h"

#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace {

using namespace std::chrono_literals;

void must(bool done, const std::string& what)
{
    if (!done)
        throw std::runtime_error(what + ": " + std::strerror(errno));
}

// Thrown while building a case this system cannot build; the case is skipped.
struct Unavailable {
    std::string reason;
};

// Where a case is built: the tree, and what must be undone before the tree
// can be removed (attributes, mounts), in the order it was done.
struct Scene {
    const TempTree& tree;
    std::vector<std::function<void()>>& undo;
};

void setImmutable(Scene& scene, const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    must(fd >= 0, "open " + path.toStdString());
    int flags = 0;
    const bool read = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags |= FS_IMMUTABLE_FL;
    const bool set = read && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    const std::string why = std::strerror(errno);
    ::close(fd);
    if (!set)
        throw Unavailable{"the immutable attribute cannot be set here: " + why};
    scene.undo.push_back([path] {
        const int again = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        int cleared = 0;
        if (again >= 0 && ::ioctl(again, FS_IOC_GETFLAGS, &cleared) == 0) {
            cleared &= ~FS_IMMUTABLE_FL;
            ::ioctl(again, FS_IOC_SETFLAGS, &cleared);
        }
        if (again >= 0)
            ::close(again);
    });
}

QByteArray mountTmpfs(Scene& scene, const QByteArray& name, const char* options)
{
    const QByteArray path = scene.tree.folder(name);
    if (::mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options) != 0) {
        if (errno == EPERM || errno == EACCES)
            throw Unavailable{"mounting is not permitted here"};
        must(false, "mount " + path.toStdString());
    }
    scene.undo.push_back([path] { ::umount2(path.constData(), MNT_DETACH); });
    return path;
}

// Fills the file system under `folder` to the last byte and the last inode.
void fill(const Scene& scene, const QByteArray& folder)
{
    const int fd = ::open(scene.tree.path(folder + "/filler").constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          0644);
    must(fd >= 0, "create filler");
    const QByteArray block(4096, 'f');
    while (::write(fd, block.constData(), static_cast<std::size_t>(block.size())) > 0) {
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    must(full, "fill");
    for (int number = 0;; ++number) {
        const QByteArray name = scene.tree.path(folder + "/empty-" + QByteArray::number(number));
        const int empty = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (empty < 0) {
            must(errno == ENOSPC, "create " + name.toStdString());
            return;
        }
        ::close(empty);
    }
}

// A file whose full path is `length` bytes long, reached through its folder's
// descriptor so that it can be made even where the path is too long to use.
QByteArray fileWithPathLength(const Scene& scene, std::size_t length)
{
    QByteArray folder = "work/deep";
    scene.tree.folder(folder);
    // Folders of 200 characters until the remainder fits in one name.
    while (length - static_cast<std::size_t>(scene.tree.path(folder).size()) - 1 > NAME_MAX) {
        folder += '/' + QByteArray(200, 'd');
        scene.tree.folder(folder);
    }
    const QByteArray inside = scene.tree.path(folder);
    const QByteArray name(static_cast<qsizetype>(length - static_cast<std::size_t>(inside.size()) - 1), 'n');
    const int folderFd = ::open(inside.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    must(folderFd >= 0, "open the deep folder");
    const int fd = ::openat(folderFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const bool made = fd >= 0 && ::write(fd, "deep", 4) == 4;
    if (fd >= 0)
        ::close(fd);
    ::close(folderFd);
    must(made, "create the deep file");
    return inside + '/' + name;
}

enum class Who {
    Anyone,
    Root,          // only root can build the case
    OrdinaryUser,  // the case means something only without root's privileges
};

// Why the program says a file was not erased: its own words, or the
// system's text for an error code.
struct Reason {
    int error;
    const char* words;
};

std::string textOf(const Reason& reason)
{
    return reason.words != nullptr ? reason.words : std::error_code(reason.error, std::generic_category()).message();
}

Reason refused(const char* words)
{
    return {0, words};
}

Reason failed(int error)
{
    return {error, nullptr};
}

struct HostileCase {
    std::string name;
    Who who;
    // Builds the case under the tree and gives the files to choose.
    std::function<QList<QByteArray>(Scene&)> make;
    // Done after the files are chosen, before Next starts the run; optional.
    std::function<void(Scene&)> beforeRun;
    std::vector<std::string> messages;
    int wiped;
    // Turns the tree as it is just before the run into what it must be after.
    std::function<void(Snapshot&)> after;
    // Why each file that fails was not erased.
    Reason reason{0, nullptr};
};

void PrintTo(const HostileCase& hostile, std::ostream* out)
{
    *out << hostile.name;
}

const std::vector<std::string> none;
const std::vector<std::string> oneFailure{eraseFailureText};
const auto unchanged = [](Snapshot&) {};
auto removed(std::string name)
{
    return [name](Snapshot& expected) { expected.erase(name); };
}
auto cut(std::string name)
{
    return [name](Snapshot& expected) { expectCut(expected, name); };
}

// One file with an awkward name, among decoys named as a mangled version of
// it would read: passing the name through text, a shell or a line-based
// format would hit one of them.
HostileCase awkwardName(std::string row, const QByteArray& name, QList<QByteArray> decoys)
{
    const QByteArray listed = "work/" + name;
    return {std::move(row),
            Who::Anyone,
            [listed, decoys](Scene& scene) -> QList<QByteArray> {
                for (const QByteArray& decoy : decoys)
                    scene.tree.write("work/" + decoy, "decoy: " + decoy);
                return {scene.tree.write(listed, "awkward")};
            },
            {},
            none,
            1,
            removed(listed.toStdString())};
}

const std::vector<HostileCase> hostileCases = {
    // --- Links --------------------------------------------------------------
    {"SymlinkToAFileOutside", Who::Anyone,
     [](Scene& scene) -> QList<QByteArray> {
         return {scene.tree.symlink("work/link", scene.tree.path("outside/target"))};
     },
     {}, oneFailure, 0, unchanged, refused("is a symbolic link; links are not followed")},
    // Nothing may appear at the target either.
    {"DanglingSymlink", Who::Anyone,
     [](Scene& scene) -> QList<QByteArray> {
         return {scene.tree.symlink("work/dangling", scene.tree.path("outside/nothing-here"))};
     },
     {}, oneFailure, 0, unchanged, refused("is a symbolic link; links are not followed")},
    {"SymlinkSwappedInAfterChoosing", Who::Anyone,
     [](Scene& scene) -> QList<QByteArray> { return {scene.tree.write("work/victim", "chosen as a file")}; },
     [](Scene& scene) {
         must(::unlink(scene.tree.path("work/victim").constData()) == 0, "unlink");
         scene.tree.symlink("work/victim", scene.tree.path("outside/target"));
     },
     oneFailure, 0, unchanged, refused("is a symbolic link; links are not followed")},
    {"HardLinkToAnotherName", Who::Anyone,
     [](Scene& scene) -> QList<QByteArray> {
         scene.tree.write("work/original", "shared bytes");
         return {scene.tree.hardLink("work/alias", "work/original")};
     },
     {}, none, 1,
     [](Snapshot& expected) {
         expected.erase("work/alias");
         expected.at("work/original").links = 1;
         expectCut(expected, "work/original");
     }},

    // --- Things that are not regular files ------------------------------------
    {"Folder", Who::Anyone,
     [](Scene& scene) -> QList<QByteArray> {
         scene.tree.folder("work/folder");
         scene.tree.write("work/folder/inside", "inside a chosen folder");
         return {scene.tree.path("work/folder")};
     },
     {}, oneFailure, 0, unchanged, refused("is a folder; folders are not erased")},
    {"Fifo", Who::Anyone, [](Scene& scene) -> QList<QByteArray> { return {scene.tree.fifo("work/fifo")}; }, {},
     oneFailure, 0, unchanged, refused("is a pipe (FIFO); only plain files are erased")},
    {"UnixSocket", Who::Anyone, [](Scene& scene) -> QList<QByteArray> { return {scene.tree.socket("work/socket")}; },
     {}, oneFailure, 0, unchanged, refused("is a socket; only plain files are erased")},
    {"DeviceNode", Who::Root,
     [](Scene& scene) -> QList<QByteArray> {
         if (const std::optional<QByteArray> device = scene.tree.device("work/device"))
             return {*device};
         throw Unavailable{"the system refuses to make device nodes here"};
     },
     {}, oneFailure, 0, unchanged, refused("is a device; only plain files are erased")},

    // --- Files that may not be cut or removed ---------------------------------
    {"ReadOnlyFile", Who::Anyone,
     [](Scene& scene) -> QList<QByteArray> { return {scene.tree.write("work/readonly", "precious", 0444)}; }, {},
     oneFailure, 0, unchanged, refused("is read-only; kept")},
    {"ReadOnlyFileAsOrdinaryUser", Who::OrdinaryUser,
     [](Scene& scene) -> QList<QByteArray> { return {scene.tree.write("work/readonly", "precious", 0444)}; }, {},
     oneFailure, 0, unchanged, refused("is read-only; kept")},
    {"ImmutableFile", Who::Root,
     [](Scene& scene) -> QList<QByteArray> {
         const QByteArray path = scene.tree.write("work/immutable", "precious");
         setImmutable(scene, path);
         return {path};
     },
     {}, oneFailure, 0, unchanged, failed(EPERM)},
    // The cut succeeds, the deletion fails: reported, kept at length zero, not counted.
    {"FileInAFolderThatCannotBeWritten", Who::OrdinaryUser,
     [](Scene& scene) -> QList<QByteArray> {
         const QByteArray folder = scene.tree.folder("work/locked");
         const QByteArray file = scene.tree.write("work/locked/file", "cut but kept");
         must(::chmod(folder.constData(), 0555) == 0, "chmod");
         scene.undo.push_back([folder] { ::chmod(folder.constData(), 0755); });
         return {file};
     },
     {}, oneFailure, 0, cut("work/locked/file"), failed(EACCES)},
    {"FileInAnImmutableFolder", Who::Root,
     [](Scene& scene) -> QList<QByteArray> {
         const QByteArray folder = scene.tree.folder("work/locked");
         const QByteArray file = scene.tree.write("work/locked/file", "cut but kept");
         setImmutable(scene, folder);
         return {file};
     },
     {}, oneFailure, 0, cut("work/locked/file"), failed(EPERM)},

    // --- Gone or doubled between choosing and erasing ---------------------------
    // Nothing may be created where the folder was.
    {"FolderRemovedBeforeTheRun", Who::Anyone,
     [](Scene& scene) -> QList<QByteArray> {
         scene.tree.folder("work/gone");
         return {scene.tree.write("work/gone/a", "1"), scene.tree.write("work/gone/b", "2")};
     },
     [](Scene& scene) {
         must(::unlink(scene.tree.path("work/gone/a").constData()) == 0, "unlink");
         must(::unlink(scene.tree.path("work/gone/b").constData()) == 0, "unlink");
         must(::rmdir(scene.tree.path("work/gone").constData()) == 0, "rmdir");
     },
     {eraseFailureText, eraseFailureText}, 0, unchanged, failed(ENOENT)},
    // Created empty and deleted again, quietly: nothing left behind.
    {"FileRemovedBeforeTheRun", Who::Anyone,
     [](Scene& scene) -> QList<QByteArray> { return {scene.tree.write("work/vanished", "gone")}; },
     [](Scene& scene) { must(::unlink(scene.tree.path("work/vanished").constData()) == 0, "unlink"); }, none, 1,
     unchanged},
    {"SameFileListedTwice", Who::Anyone,
     [](Scene& scene) -> QList<QByteArray> {
         const QByteArray path = scene.tree.write("work/twice", "data");
         return {path, path};
     },
     {}, none, 2, removed("work/twice")},

    // --- Names -------------------------------------------------------------------
    awkwardName("NameWithSpaces", " with  spaces ", {"with", "spaces", "with spaces", " with spaces "}),
    awkwardName("NameWithQuotes", "it's \"quoted\"", {"it", "its quoted", "it's quoted", "it's \\\"quoted\\\""}),
    awkwardName("NameWithALeadingDash", "-rf", {"rf", "-r", "f"}),
    awkwardName("NameWithANewline", "first\nsecond", {"first", "second", "first second", "first\\nsecond"}),
    awkwardName("NonAsciiName", "\xd0\x81\xd0\xbb\xd0\xba\xd0\xb0 \xc3\xbc",
                {"\xc3\x90\xc2\x81\xc3\x90\xc2\xbb\xc3\x90\xc2\xba\xc3\x90\xc2\xb0 \xc3\x83\xc2\xbc", "???? ?",
                 "\xc5\x81\xc2\xbb\xc5\xba\xc2\xb0 \xc2\xbc"}),
    awkwardName("NameThatIsNotUtf8", "\xff\xfe raw \x80",
                {"\xef\xbf\xbd\xef\xbf\xbd raw \xef\xbf\xbd", "?? raw ?", "\xc3\xbf\xc3\xbe raw \xc2\x80", " raw "}),

    // --- Long paths ----------------------------------------------------------------
    {"PathLongerThan259", Who::Anyone,
     [](Scene& scene) -> QList<QByteArray> {
         scene.tree.folder("work/" + QByteArray(200, 'a'));
         return {scene.tree.write("work/" + QByteArray(200, 'a') + '/' + QByteArray(100, 'c'), "long")};
     },
     {}, none, 1, removed("work/" + std::string(200, 'a') + '/' + std::string(100, 'c'))},
    // The longest path the system takes, its terminator aside.
    {"PathAtTheSystemLimit", Who::Anyone,
     [](Scene& scene) -> QList<QByteArray> { return {fileWithPathLength(scene, PATH_MAX - 1)}; }, {}, none, 1,
     [](Snapshot& expected) {
         // The only file under work/deep.
         for (auto node = expected.begin(); node != expected.end(); ++node)
             if (node->first.rfind("work/deep/", 0) == 0 && S_ISREG(node->second.type)) {
                 expected.erase(node);
                 return;
             }
     }},
    // One byte more: refused by the system, so reported, and nothing touched.
    {"PathBeyondTheSystemLimit", Who::Anyone,
     [](Scene& scene) -> QList<QByteArray> { return {fileWithPathLength(scene, PATH_MAX)}; }, {}, oneFailure, 0,
     unchanged, failed(ENAMETOOLONG)},

    // --- File systems that cannot take a change ------------------------------------
    // Cutting and deleting need no space, so the file that is there goes; the
    // name removed meanwhile cannot be created, so its turn fails.
    {"FullFileSystem", Who::Root,
     [](Scene& scene) -> QList<QByteArray> {
         mountTmpfs(scene, "work/full", "size=128k,nr_inodes=16,mode=0755");
         const QList<QByteArray> chosen = {scene.tree.write("work/full/a-removed", "removed before the run"),
                                           scene.tree.write("work/full/b-erased", "erased")};
         fill(scene, "work/full");
         return chosen;
     },
     [](Scene& scene) {
         must(::unlink(scene.tree.path("work/full/a-removed").constData()) == 0, "unlink");
         // Takes back the inode just freed.
         scene.tree.write("work/full/taken", "");
         const int spare = ::open(scene.tree.path("work/full/spare").constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
         must(spare < 0 && errno == ENOSPC, "the file system still has room");
     },
     oneFailure, 1, removed("work/full/b-erased"), failed(ENOSPC)},
    {"ReadOnlyMount", Who::Root,
     [](Scene& scene) -> QList<QByteArray> {
         const QByteArray mounted = mountTmpfs(scene, "work/ro", "size=64k,mode=0755");
         const QByteArray kept = scene.tree.write("work/ro/kept", "on a read-only mount");
         must(::mount(nullptr, mounted.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0, "remount");
         return {kept, scene.tree.path("work/ro/missing")};
     },
     {}, {eraseFailureText, eraseFailureText}, 0, unchanged, failed(EROFS)},
};

class HostileTreeTest : public ::testing::TestWithParam<HostileCase> {
protected:
    // Each failure message names one chosen file and the case's reason, the
    // list at the end holds the same files with the same reason, its line
    // counts them, and no chosen file still on disk is missing from it.
    void expectNamedWithWhy(const HostileCase& hostile, const QList<QByteArray>& chosen) const
    {
        const std::string reason = textOf(hostile.reason);
        std::vector<std::string> lines;
        std::set<std::string> listed;
        for (const std::string& detail : user.messages.details) {
            const std::size_t end = detail.find('\n');
            ASSERT_NE(end, std::string::npos) << detail;
            const std::string path = detail.substr(0, end);
            EXPECT_TRUE(chosen.contains(QByteArray::fromStdString(path))) << detail;
            EXPECT_EQ(detail.substr(end + 1), reason);
            lines.push_back(path + ": " + reason);
            listed.insert(path);
        }
        EXPECT_EQ(user.messages.details.size(), hostile.messages.size());
        EXPECT_EQ(user.notErasedLines(), lines);
        const std::size_t count = lines.size();
        EXPECT_EQ(user.notErasedCountText(), count == 0   ? std::string()
                                             : count == 1 ? std::string("1 file was not erased:")
                                                          : std::to_string(count) + " files were not erased:");
        for (const QByteArray& path : chosen) {
            struct stat status {};
            if (::lstat(path.constData(), &status) == 0) {
                EXPECT_TRUE(listed.contains(path.toStdString())) << path.toStdString() << " is still there";
            }
        }
    }

    void SetUp() override
    {
        tree.folder("work");
        tree.folder("outside");
        tree.write("outside/sentinel", "sentinel: never listed\n");
        tree.write("outside/target", "link target: never listed\n", 0600);
        tree.write("work/unlisted", "beside the listed ones\n");
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, hangGuardMs));
    }

    void TearDown() override
    {
        for (auto step = undo.rbegin(); step != undo.rend(); ++step)
            (*step)();
    }

    TempTree tree;
    std::vector<std::function<void()>> undo;
    Scene scene{tree, undo};
    Form1Window form;
    WindowUser user{form};
};

TEST_P(HostileTreeTest, ErasesWhatItCanReportsTheRestAndTouchesNothingElse)
{
    const HostileCase& hostile = GetParam();
    if (hostile.who == Who::Root && ::geteuid() != 0)
        GTEST_SKIP() << "only root can build this case";
    if (hostile.who == Who::OrdinaryUser && ::geteuid() == 0) {
        expectPassesAsOrdinaryUser();
        return;
    }
    QList<QByteArray> chosen;
    try {
        chosen = hostile.make(scene);
        user.press("btnNext");
        user.addFiles(chosen);
        if (hostile.beforeRun)
            hostile.beforeRun(scene);
    } catch (const Unavailable& missing) {
        GTEST_SKIP() << missing.reason;
    }
    Snapshot expected = snapshot(tree.path(""));
    hostile.after(expected);

    {
        const Watchdog watchdog(30s, "the erase run of " + hostile.name);
        user.press("btnNext");
    }

    EXPECT_EQ(shown(user.messages), hostile.messages);
    EXPECT_EQ(user.resultText(), resultLine(hostile.wiped));
    EXPECT_EQ(snapshot(tree.path("")), expected);
    expectNamedWithWhy(hostile, chosen);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileTreeTest, ::testing::ValuesIn(hostileCases),
                         [](const ::testing::TestParamInfo<HostileCase>& row) { return row.param.name; });

}  // namespace
