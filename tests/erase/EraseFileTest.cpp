// eraseFile against real file system objects: what it may cut and delete, what
// it must refuse and leave exactly as it was, and how a failure at each of its
// steps shows.
#include "Unit1.h"
#include "support/Expectations.h"
#include "support/Hooks.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

void require(bool done, const std::string& what)
{
    if (!done)
        throw std::runtime_error(what + ": " + std::strerror(errno));
}

// What lstat and the bytes say about one name. The inode is part of it, so a
// file deleted and created anew does not pass for the old one.
struct Node {
    mode_t type = 0;
    mode_t permissions = 0;
    ino_t inode = 0;
    nlink_t links = 0;
    off_t size = 0;
    dev_t device = 0;
    std::string content;  // regular files
    std::string target;   // symbolic links

    bool operator==(const Node&) const = default;
};

void PrintTo(const Node& node, std::ostream* out)
{
    const char* kind = S_ISREG(node.type)    ? "file"
                       : S_ISDIR(node.type)  ? "folder"
                       : S_ISLNK(node.type)  ? "link"
                       : S_ISFIFO(node.type) ? "fifo"
                       : S_ISSOCK(node.type) ? "socket"
                       : S_ISCHR(node.type)  ? "char device"
                                             : "other";
    *out << kind << " mode " << std::oct << node.permissions << std::dec << " inode " << node.inode << " links "
         << node.links << " size " << node.size;
    if (S_ISREG(node.type))
        *out << " content \"" << node.content << '"';
    if (S_ISLNK(node.type))
        *out << " -> " << node.target;
    if (S_ISCHR(node.type))
        *out << " device " << major(node.device) << ',' << minor(node.device);
}

// Everything under the temporary folder, by relative name.
using Snapshot = std::map<std::string, Node>;

std::string contentOf(const std::string& path)
{
    // Never blocks and never follows: only regular files get here anyway.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return "<unreadable>";
    std::string content;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return content;
}

void walk(const std::string& root, const std::string& relative, Snapshot& into)
{
    DIR* folder = ::opendir((root + relative).c_str());
    require(folder != nullptr, "opendir " + root + relative);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string inside = relative.empty() ? name : relative + '/' + name;
        const std::string full = root + inside;
        struct stat status {};
        require(::lstat(full.c_str(), &status) == 0, "lstat " + full);
        Node node;
        node.type = status.st_mode & S_IFMT;
        node.permissions = status.st_mode & 07777;
        node.inode = status.st_ino;
        node.links = status.st_nlink;
        node.size = S_ISREG(status.st_mode) || S_ISLNK(status.st_mode) ? status.st_size : 0;
        node.device = status.st_rdev;
        if (S_ISREG(status.st_mode))
            node.content = contentOf(full);
        if (S_ISLNK(status.st_mode)) {
            char target[4096];
            const ssize_t length = ::readlink(full.c_str(), target, sizeof target);
            require(length >= 0, "readlink " + full);
            node.target.assign(target, static_cast<std::size_t>(length));
        }
        into[inside] = node;
        if (S_ISDIR(status.st_mode))
            walk(root, inside, into);
    }
    ::closedir(folder);
}

Snapshot snapshot(const TempTree& tree)
{
    Snapshot result;
    walk(tree.path("").toStdString(), "", result);
    return result;
}

int openDescriptors()
{
    int count = 0;
    DIR* fds = ::opendir("/proc/self/fd");
    require(fds != nullptr, "opendir /proc/self/fd");
    while (::readdir(fds) != nullptr)
        ++count;
    ::closedir(fds);
    return count;
}

class EraseFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Something that must outlive every erasure next to it.
        tree.write("bystander", "keep me");
    }

    // Runs eraseFile on a worker so a call that blocks (a FIFO opened for
    // real waits for its other end) fails the test instead of hanging it.
    bool erase(const QByteArray& path)
    {
        const int descriptorsBefore = openDescriptors();
        auto pending = std::async(std::launch::async, [&] { return form.eraseFile(path); });
        if (pending.wait_for(10s) == std::future_status::timeout) {
            ADD_FAILURE() << "eraseFile blocked on " << path.toStdString();
            // Both ends at once: lets a blocked FIFO open through.
            const int release = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            pending.wait();
            if (release >= 0)
                ::close(release);
        }
        const bool result = pending.get();
        EXPECT_EQ(openDescriptors(), descriptorsBefore) << "a descriptor was left open";
        return result;
    }

    void expectOutcome(bool returned, bool erased) const
    {
        EXPECT_EQ(returned, erased);
        if (erased)
            EXPECT_EQ(shown(messages), std::vector<std::string>{});
        else
            EXPECT_EQ(shown(messages), std::vector<std::string>{eraseFailureText});
    }

    TempTree tree;
    MessageRecorder messages;
    TForm1 form;
};

// ---------------------------------------------------------------------------
// One row per kind of thing a listed name can be.

struct FileState {
    const char* name;
    const char* rootOnly;  // why the row means something only to root; nullptr for all
    // Builds the state and gives the path to erase; nullopt when this system
    // cannot build it.
    std::function<std::optional<QByteArray>(const TempTree&)> make;
    bool erased;  // eraseFile succeeds, quietly; otherwise it fails with the message
    // Turns the folder as it was before into what it must be after.
    std::function<void(Snapshot&)> after;
};

void PrintTo(const FileState& state, std::ostream* out)
{
    *out << state.name;
}

const auto unchanged = [](Snapshot&) {};
auto removed(std::string name)
{
    return [name](Snapshot& expected) { expected.erase(name); };
}

const char* const ownerRefusedFirst =
    "without the owner write bit the system refuses the owner before the program's own rule is reached";

const std::string longFolder = std::string(200, 'a') + '/' + std::string(200, 'b');
const std::string longName = longFolder + '/' + std::string(100, 'c');

const FileState fileStates[] = {
    {"OrdinaryFile", nullptr, [](const TempTree& t) { return t.write("file", "secret data\n"); }, true,
     removed("file")},
    {"EmptyFile", nullptr, [](const TempTree& t) { return t.write("empty", ""); }, true, removed("empty")},
    // Writable by the group alone, or by others alone, is still writable: only
    // a mode with no write bit at all makes a file read-only.
    {"GroupWriteOnly", ownerRefusedFirst, [](const TempTree& t) { return t.write("group", "data", 0020); }, true,
     removed("group")},
    {"OthersWriteOnly", ownerRefusedFirst, [](const TempTree& t) { return t.write("others", "data", 0002); }, true,
     removed("others")},
    // Created empty and deleted again: nothing may be left behind.
    {"MissingFileInExistingFolder", nullptr, [](const TempTree& t) { return t.path("absent"); }, true, unchanged},
    {"MissingFolder", nullptr, [](const TempTree& t) { return t.path("absent/file"); }, false, unchanged},
    // Read-only binds root as well, so these hold in CI too.
    {"ReadOnlyFile", nullptr, [](const TempTree& t) { return t.write("readonly", "precious", 0444); }, false,
     unchanged},
    {"FileWithNoPermissions", nullptr, [](const TempTree& t) { return t.write("locked", "precious", 0000); }, false,
     unchanged},
    {"SymlinkToFile", nullptr,
     [](const TempTree& t) {
         t.write("target", "precious");
         require(::symlink("target", t.path("link").constData()) == 0, "symlink");
         return t.path("link");
     },
     false, unchanged},
    {"DanglingSymlink", nullptr,
     [](const TempTree& t) {
         require(::symlink("nowhere", t.path("dangling").constData()) == 0, "symlink");
         return t.path("dangling");
     },
     false, unchanged},
    {"Folder", nullptr,
     [](const TempTree& t) {
         require(::mkdir(t.path("folder").constData(), 0755) == 0, "mkdir");
         t.write("folder/inside", "precious");
         return t.path("folder");
     },
     false, unchanged},
    {"Fifo", nullptr,
     [](const TempTree& t) {
         require(::mkfifo(t.path("fifo").constData(), 0666) == 0, "mkfifo");
         return t.path("fifo");
     },
     false, unchanged},
    {"Socket", nullptr,
     [](const TempTree& t) {
         const QByteArray path = t.path("socket");
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         require(static_cast<std::size_t>(path.size()) < sizeof address.sun_path, "socket path too long");
         std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
         const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
         require(fd >= 0, "socket");
         const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
         ::close(fd);
         require(bound, "bind");
         return path;
     },
     false, unchanged},
    // The null device's numbers: harmless even if something did open it.
    {"CharacterDevice", "only root may make device nodes",
     [](const TempTree& t) -> std::optional<QByteArray> {
         if (::mknod(t.path("device").constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
             if (errno == EPERM)
                 return std::nullopt;  // a container without the right to make devices
             require(false, "mknod");
         }
         return t.path("device");
     },
     false, unchanged},
    // The bytes are shared, so cutting them shows through the other name;
    // only the listed name goes.
    {"HardLink", nullptr,
     [](const TempTree& t) {
         t.write("original", "shared bytes");
         require(::link(t.path("original").constData(), t.path("alias").constData()) == 0, "link");
         return t.path("alias");
     },
     true,
     [](Snapshot& expected) {
         expected.erase("alias");
         Node& original = expected.at("original");
         original.links = 1;
         original.size = 0;
         original.content.clear();
     }},
    // Longer than any fixed path buffer: used as given, never shortened.
    {"LongPath", nullptr,
     [](const TempTree& t) {
         require(::mkdir(t.path(QByteArray(200, 'a')).constData(), 0755) == 0, "mkdir");
         require(::mkdir(t.path(QByteArray::fromStdString(longFolder)).constData(), 0755) == 0, "mkdir");
         return t.write(QByteArray::fromStdString(longName), "deep");
     },
     true, removed(longName)},
    // File names are bytes; one that is no valid text must still be found.
    {"NameThatIsNotUtf8", nullptr, [](const TempTree& t) { return t.write("\xff\xfe-raw", "bytes"); }, true,
     removed("\xff\xfe-raw")},
};

class EraseFileStateTest : public EraseFileTest, public ::testing::WithParamInterface<FileState> {};

TEST_P(EraseFileStateTest, ErasesOrLeavesExactlyAsItWas)
{
    const FileState& state = GetParam();
    if (state.rootOnly && ::geteuid() != 0)
        GTEST_SKIP() << state.rootOnly;
    const std::optional<QByteArray> path = state.make(tree);
    if (!path)
        GTEST_SKIP() << "this system cannot make the object";
    Snapshot expected = snapshot(tree);
    state.after(expected);

    const bool returned = erase(*path);

    expectOutcome(returned, state.erased);
    EXPECT_EQ(snapshot(tree), expected);
}

INSTANTIATE_TEST_SUITE_P(States, EraseFileStateTest, ::testing::ValuesIn(fileStates),
                         [](const ::testing::TestParamInfo<FileState>& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------
// Each of the five calls failing in turn.

struct FailingStep {
    const char* name;
    platform::FileCall call;
    int occurrence;
    bool beforeAnyCut;  // the file has not been touched yet when the call fails
};

void PrintTo(const FailingStep& step, std::ostream* out)
{
    *out << step.name;
}

const FailingStep failingSteps[] = {
    {"FirstOpen", platform::FileCall::Open, 1, true},
    {"FirstClose", platform::FileCall::Close, 1, false},
    {"SecondOpen", platform::FileCall::Open, 2, false},
    {"SecondClose", platform::FileCall::Close, 2, false},
    // A name still on disk is no wiped file.
    {"Delete", platform::FileCall::Delete, 1, false},
};

class EraseFileFaultTest : public EraseFileTest, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(EraseFileFaultTest, FailsOnceAndLeavesTheFileAsFarAsItGot)
{
    const FailingStep& step = GetParam();
    const QByteArray path = tree.write("victim", "secret data\n");
    Snapshot expected = snapshot(tree);
    if (!step.beforeAnyCut) {
        Node& victim = expected.at("victim");
        victim.size = 0;
        victim.content.clear();
    }

    const FileCallFault fault(step.call, step.occurrence, EIO);
    const bool returned = erase(path);

    expectOutcome(returned, false);
    EXPECT_EQ(snapshot(tree), expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, EraseFileFaultTest, ::testing::ValuesIn(failingSteps),
                         [](const ::testing::TestParamInfo<FailingStep>& row) { return std::string(row.param.name); });

}  // namespace
