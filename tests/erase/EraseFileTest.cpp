// eraseFile against real file system objects: what it may cut and delete, what
// it must refuse and leave exactly as it was, and how a failure at each of its
// steps shows.
#include "Form1Window.h"
#include "support/Expectations.h"
#include "support/HangGuard.h"
#include "support/Hooks.h"
#include "support/Snapshot.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <future>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

int openDescriptors()
{
    int count = 0;
    DIR* fds = ::opendir("/proc/self/fd");
    if (fds == nullptr)
        throw std::runtime_error(std::string("opendir /proc/self/fd: ") + std::strerror(errno));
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
        auto pending = std::async(std::launch::async, [&] { return form.form().eraseFile(path.toStdString()); });
        if (pending.wait_for(hangGuard) == std::future_status::timeout) {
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
    Form1Window form;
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
         return t.symlink("link", "target");
     },
     false, unchanged},
    {"DanglingSymlink", nullptr, [](const TempTree& t) { return t.symlink("dangling", "nowhere"); }, false,
     unchanged},
    {"Folder", nullptr,
     [](const TempTree& t) {
         t.folder("folder");
         t.write("folder/inside", "precious");
         return t.path("folder");
     },
     false, unchanged},
    {"Fifo", nullptr, [](const TempTree& t) { return t.fifo("fifo"); }, false, unchanged},
    {"Socket", nullptr, [](const TempTree& t) { return t.socket("socket"); }, false, unchanged},
    // The null device's numbers: harmless even if something did open it.
    {"CharacterDevice", "only root may make device nodes", [](const TempTree& t) { return t.device("device"); },
     false, unchanged},
    // The bytes are shared, so cutting them shows through the other name;
    // only the listed name goes.
    {"HardLink", nullptr,
     [](const TempTree& t) {
         t.write("original", "shared bytes");
         return t.hardLink("alias", "original");
     },
     true,
     [](Snapshot& expected) {
         expected.erase("alias");
         expected.at("original").links = 1;
         expectCut(expected, "original");
     }},
    // Longer than any fixed path buffer: used as given, never shortened.
    {"LongPath", nullptr,
     [](const TempTree& t) {
         t.folder(QByteArray(200, 'a'));
         t.folder(QByteArray::fromStdString(longFolder));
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
    Snapshot expected = snapshot(tree.path(""));
    state.after(expected);

    const bool returned = erase(*path);

    expectOutcome(returned, state.erased);
    EXPECT_EQ(snapshot(tree.path("")), expected);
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
    Snapshot expected = snapshot(tree.path(""));
    if (!step.beforeAnyCut)
        expectCut(expected, "victim");

    const FileCallFault fault(step.call, step.occurrence, EIO);
    const bool returned = erase(path);

    expectOutcome(returned, false);
    EXPECT_EQ(snapshot(tree.path("")), expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, EraseFileFaultTest, ::testing::ValuesIn(failingSteps),
                         [](const ::testing::TestParamInfo<FailingStep>& row) { return std::string(row.param.name); });

}  // namespace
