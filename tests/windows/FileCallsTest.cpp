// The Windows file calls against real file states in a folder of the test's
// own: what is cut and deleted, what is refused and left exactly as it was, and
// with which error. The rules behind the refusals are checked on their own for
// the cases no test machine can build (links, junctions, devices of each kind).
//
// The test program starts itself again as the other process that holds a file
// open (see main), so it links GoogleTest without gtest_main.
#include "FileRules.h"
#include "Utf16.h"
#include "platform/FileCalls.h"
#include "platform/Native.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace {

namespace native = platform::native;

// The code a std::system_error from the file calls carries, checking that it
// is the system's own.
DWORD systemCode(const std::system_error& error)
{
    EXPECT_EQ(error.code().category(), std::system_category()) << error.what();
    return static_cast<DWORD>(error.code().value());
}

[[noreturn]] void fail(const char* call)
{
    native::raiseLastSystemError(call);
}

// ---------------------------------------------------------------------------
// A temporary folder, and the state of everything in it.

class TempFolder {
public:
    TempFolder()
    {
        std::wstring temp(MAX_PATH + 1, L'\0');
        const DWORD length = GetTempPathW(static_cast<DWORD>(temp.size()), temp.data());
        if (length == 0 || length > temp.size())
            fail("GetTempPathW");
        temp.resize(length);
        static int made = 0;
        root_ = temp + L"tolmerith-" + std::to_wstring(GetCurrentProcessId()) + L'-' + std::to_wstring(++made);
        if (!CreateDirectoryW(longForm(L"").c_str(), nullptr))
            fail("CreateDirectoryW");
    }
    ~TempFolder() { removeTree(longForm(L"")); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // `relative` inside the folder, as the chooser would give it.
    std::wstring path(std::wstring_view relative) const { return root_ + L'\\' + std::wstring(relative); }
    std::string utf8(std::wstring_view relative) const { return narrow(path(relative)); }
    // The same in the form the helpers use, which no length limits.
    std::wstring longForm(std::wstring_view relative) const
    {
        return L"\\\\?\\" + (relative.empty() ? root_ : path(relative));
    }

    void write(std::wstring_view relative, std::string_view content, DWORD attributes = FILE_ATTRIBUTE_NORMAL) const
    {
        const HANDLE file =
            CreateFileW(longForm(relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            fail("CreateFileW");
        DWORD written = 0;
        const BOOL wrote = WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
        CloseHandle(file);
        if (!wrote)
            fail("WriteFile");
        if (!SetFileAttributesW(longForm(relative).c_str(), attributes))
            fail("SetFileAttributesW");
        // A row about an attribute means nothing if the file system dropped it.
        const DWORD wanted = attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
        if ((this->attributes(relative).value_or(0) & wanted) != wanted)
            throw std::runtime_error("the file system did not keep the attributes of " + narrow(relative));
    }

    void folder(std::wstring_view relative) const
    {
        if (!CreateDirectoryW(longForm(relative).c_str(), nullptr))
            fail("CreateDirectoryW");
    }

    // The attributes the file system keeps, or nullopt when nothing is there.
    std::optional<DWORD> attributes(std::wstring_view relative) const
    {
        const DWORD attributes = GetFileAttributesW(longForm(relative).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return std::nullopt;
        return attributes;
    }

private:
    // Path-based, through \\?\ so that the deepest case goes too; attributes
    // that would stop a deletion are cleared first.
    static void removeTree(const std::wstring& folder)
    {
        WIN32_FIND_DATAW entry;
        const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring_view name = entry.cFileName;
                if (name == L"." || name == L"..")
                    continue;
                const std::wstring child = folder + L'\\' + entry.cFileName;
                SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    removeTree(child);
                else if (!DeleteFileW(child.c_str()))
                    ADD_FAILURE() << "could not remove " << narrow(child) << ": error " << GetLastError();
            } while (FindNextFileW(search, &entry));
            FindClose(search);
        }
        if (!RemoveDirectoryW(folder.c_str()))
            ADD_FAILURE() << "could not remove " << narrow(folder) << ": error " << GetLastError();
    }

    std::wstring root_;
};

// What the program could change about an entry.
struct Entry {
    DWORD attributes;  // read-only, hidden, system and folder only
    std::optional<std::string> content;  // for a file
    bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& entry, std::ostream* out)
{
    *out << "attributes " << std::hex << entry.attributes << std::dec;
    if (entry.content)
        *out << " content \"" << *entry.content << '"';
}

// Keyed by UTF-8 path inside the folder, for readable failures.
using Snapshot = std::map<std::string, Entry>;

std::string readAll(const std::wstring& path)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        fail("CreateFileW");
    std::string content;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        content.append(buffer, got);
    CloseHandle(file);
    return content;
}

void addTree(const std::wstring& folder, const std::string& relative, Snapshot& into)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        fail("FindFirstFileW");
    do {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        const std::wstring path = folder + L'\\' + found.cFileName;
        const std::string key = relative + narrow(name);
        const DWORD kept = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
        const bool isFolder = found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        into[key] = Entry{found.dwFileAttributes & kept, isFolder ? std::nullopt : std::optional(readAll(path))};
        if (isFolder)
            addTree(path, key + '\\', into);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

Snapshot snapshot(const TempFolder& folder)
{
    Snapshot result;
    addTree(folder.longForm(L""), "", result);
    return result;
}

// No handle of the program's is left on the name: an open that shares nothing
// would fail with ERROR_SHARING_VIOLATION.
void expectNothingHeldOpen(const std::wstring& path)
{
    const HANDLE probe = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (probe != INVALID_HANDLE_VALUE)
        CloseHandle(probe);
    else
        EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION)) << "a handle was left open";
}

// ---------------------------------------------------------------------------
// Another process holding a file open.

constexpr std::string_view holdFileArgument = "--hold-file";
// Only a child that never ends waits this long; a busy machine running wine
// can take seconds to end one that does.
constexpr DWORD hangGuardMs = 60000;

std::wstring ownProgram()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            fail("GetModuleFileNameW");
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// Runs this program again with holdFileArgument: it opens the file sharing
// nothing, says "held", and keeps it open until its input is closed.
class OtherProcessHold {
public:
    explicit OtherProcessHold(const std::wstring& path)
    {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        HANDLE childInput = nullptr;
        HANDLE childOutput = nullptr;
        if (!CreatePipe(&childInput, &toChild_, &inherited, 0) || !CreatePipe(&fromChild_, &childOutput, &inherited, 0))
            fail("CreatePipe");
        // The child gets only its own ends; else its input would never close.
        SetHandleInformation(toChild_, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(fromChild_, HANDLE_FLAG_INHERIT, 0);

        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = childInput;
        startup.hStdOutput = childOutput;
        startup.hStdError = childOutput;
        std::wstring command =
            L'"' + ownProgram() + L"\" " + widen(holdFileArgument) + L" \"" + path + L'"';
        const BOOL started =
            CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child_);
        CloseHandle(childInput);
        CloseHandle(childOutput);
        if (!started)
            fail("CreateProcessW");

        std::string said;
        char c = 0;
        DWORD got = 0;
        while (said.find('\n') == std::string::npos && ReadFile(fromChild_, &c, 1, &got, nullptr) && got == 1)
            said += c;
        if (said != "held\n") {
            release();
            throw std::runtime_error("the holding process said: " + said);
        }
    }

    ~OtherProcessHold() { release(); }
    OtherProcessHold(const OtherProcessHold&) = delete;
    OtherProcessHold& operator=(const OtherProcessHold&) = delete;

private:
    // Closing its input lets the child close the file and end.
    void release()
    {
        CloseHandle(toChild_);
        if (WaitForSingleObject(child_.hProcess, hangGuardMs) != WAIT_OBJECT_0) {
            ADD_FAILURE() << "the holding process did not end";
            TerminateProcess(child_.hProcess, 1);
        }
        CloseHandle(fromChild_);
        CloseHandle(child_.hThread);
        CloseHandle(child_.hProcess);
    }

    HANDLE toChild_ = nullptr;
    HANDLE fromChild_ = nullptr;
    PROCESS_INFORMATION child_{};
};

// The child's side. The path comes from the wide command line: the ANSI argv
// cannot carry every name.
int holdFile()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count != 3)
        return 2;
    const HANDLE file =
        CreateFileW(arguments[2], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const std::string said = file == INVALID_HANDLE_VALUE ? "error " + std::to_string(GetLastError()) + '\n' : "held\n";
    LocalFree(arguments);
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD written = 0;
    WriteFile(output, said.data(), static_cast<DWORD>(said.size()), &written, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    char c = 0;
    DWORD got = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &c, 1, &got, nullptr) && got > 0) {
    }
    CloseHandle(file);
    return 0;
}

// The file held open by this process, sharing reading and writing but not
// deletion, as an editor or a viewer keeps a file.
class SharedHold {
public:
    explicit SharedHold(const std::wstring& path)
        : file_(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
        if (file_ == INVALID_HANDLE_VALUE)
            fail("CreateFileW");
    }
    ~SharedHold() { CloseHandle(file_); }
    SharedHold(const SharedHold&) = delete;
    SharedHold& operator=(const SharedHold&) = delete;

private:
    HANDLE file_;
};

// ---------------------------------------------------------------------------
// The erase of one name as the program makes it: cut, cut again, delete.

enum class Step { FirstOpen, FirstClose, SecondOpen, SecondClose, Delete, Done };

struct Outcome {
    Step reached;  // the step that failed, or Done
    DWORD error;   // its error, 0 when done
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out)
{
    static const char* const steps[] = {"first open", "first close", "second open", "second close", "delete", "done"};
    *out << steps[static_cast<int>(outcome.reached)] << " (error " << outcome.error << ')';
}

const Outcome erased{Step::Done, 0};

Outcome erase(const std::string& path)
{
    Step step = Step::FirstOpen;
    try {
        platform::FileHandle first = platform::openForTruncating(path);
        step = Step::FirstClose;
        first.close();
        step = Step::SecondOpen;
        platform::FileHandle second = platform::openForTruncating(path);
        step = Step::SecondClose;
        second.close();
        step = Step::Delete;
        platform::deleteFile(path);
        return erased;
    } catch (const std::system_error& error) {
        return {step, systemCode(error)};
    }
}

// ---------------------------------------------------------------------------
// One row per state a chosen name can be in.

enum class Holder { None, OtherProcessSharingNothing, ThisProcessSharingReadWrite };

struct FileState {
    const char* name;
    // Builds the state; gives the path to erase as the chooser would.
    std::function<std::wstring(const TempFolder&)> make;
    Holder holder;
    Outcome outcome;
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
auto cut(std::string name)
{
    return [name](Snapshot& expected) { expected.at(name).content = ""; };
}
auto fileWith(std::wstring name, std::string_view content, DWORD attributes = FILE_ATTRIBUTE_NORMAL)
{
    return [=](const TempFolder& folder) {
        folder.write(name, content, attributes);
        return folder.path(name);
    };
}

const std::wstring longFolder = std::wstring(200, L'a') + L'\\' + std::wstring(200, L'b');
const std::wstring longName = longFolder + L'\\' + std::wstring(100, L'c');
// Cyrillic, CJK and a character outside the BMP (a surrogate pair in UTF-16):
// no ANSI code page has them all.
const std::wstring wideName = L"\u0421\u0442\u0438\u0440\u0430\u043d\u0438\u0435-\u6d88\u53bb-\U0001F5D1.txt";

const FileState fileStates[] = {
    {"PlainFile", fileWith(L"file", "secret data\n"), Holder::None, erased, removed("file")},
    {"EmptyFile", fileWith(L"empty", ""), Holder::None, erased, removed("empty")},
    {"ArchiveAttribute", fileWith(L"archive", "data", FILE_ATTRIBUTE_ARCHIVE), Holder::None, erased,
     removed("archive")},
    // Under wine as root, CreateFile opens a read-only file for writing; the
    // program's own check refuses it all the same.
    {"ReadOnlyAttribute", fileWith(L"readonly", "precious", FILE_ATTRIBUTE_READONLY), Holder::None,
     {Step::FirstOpen, ERROR_ACCESS_DENIED}, unchanged},
    // Windows refuses CREATE_ALWAYS on these unless the call repeats the
    // attributes; wine opens and cuts them. The program refuses on both.
    {"HiddenAttribute", fileWith(L"hidden", "precious", FILE_ATTRIBUTE_HIDDEN), Holder::None,
     {Step::FirstOpen, ERROR_ACCESS_DENIED}, unchanged},
    {"SystemAttribute", fileWith(L"system", "precious", FILE_ATTRIBUTE_SYSTEM), Holder::None,
     {Step::FirstOpen, ERROR_ACCESS_DENIED}, unchanged},
    {"Folder",
     [](const TempFolder& folder) {
         folder.folder(L"folder");
         folder.write(L"folder\\inside", "precious");
         return folder.path(L"folder");
     },
     Holder::None, {Step::FirstOpen, ERROR_ACCESS_DENIED}, unchanged},
    // Created empty and deleted again: nothing may be left behind.
    {"MissingFileInExistingFolder", [](const TempFolder& folder) { return folder.path(L"absent"); }, Holder::None,
     erased, unchanged},
    {"MissingFolder", [](const TempFolder& folder) { return folder.path(L"absent\\file"); }, Holder::None,
     {Step::FirstOpen, ERROR_PATH_NOT_FOUND}, unchanged},
    {"HeldOpenByAnotherProcessSharingNothing", fileWith(L"held", "precious"), Holder::OtherProcessSharingNothing,
     {Step::FirstOpen, ERROR_SHARING_VIOLATION}, unchanged},
    // The opens share what the holder allows, so the file is cut; the name
    // stays, as the holder does not share deletion, and the erase fails.
    {"HeldOpenSharingReadWrite", fileWith(L"viewed", "secret data\n"), Holder::ThisProcessSharingReadWrite,
     {Step::Delete, ERROR_SHARING_VIOLATION}, cut("viewed")},
    {"PathLongerThanMaxPath",
     [](const TempFolder& folder) {
         folder.folder(std::wstring(200, L'a'));
         folder.folder(longFolder);
         folder.write(longName, "deep");
         return folder.path(longName);
     },
     Holder::None, erased, removed(narrow(longName))},
    {"NameOutsideAnsiCodePage", fileWith(wideName, "data"), Holder::None, erased, removed(narrow(wideName))},
    // Slashes, "." and ".." mean what they mean to the plain call, long form or not.
    {"UnnormalisedPath",
     [](const TempFolder& folder) {
         folder.folder(L"sub");
         folder.write(L"file", "secret");
         std::wstring path = folder.path(L"sub/./../file");
         for (wchar_t& c : path)
             if (c == L'\\')
                 c = L'/';
         return path;
     },
     Holder::None, erased, removed("file")},
    // The plain call drops a name's trailing dots and spaces; the \\?\ form
    // would not, and would erase a new file "file." instead.
    {"TrailingDotsAndSpaces",
     [](const TempFolder& folder) {
         folder.write(L"file", "secret");
         return folder.path(L"file. .");
     },
     Holder::None, erased, removed("file")},
    // A DOS device name in any folder is the device.
    {"DeviceNameInFolder", [](const TempFolder& folder) { return folder.path(L"NUL"); }, Holder::None,
     {Step::FirstOpen, ERROR_NOT_SUPPORTED}, unchanged},
};

class EraseStateTest : public ::testing::TestWithParam<FileState> {
protected:
    TempFolder folder;
};

TEST_P(EraseStateTest, ErasesOrLeavesExactlyAsItWas)
{
    const FileState& state = GetParam();
    // Something that must outlive every erasure next to it.
    folder.write(L"bystander", "keep me");
    const std::wstring path = state.make(folder);
    Snapshot expected = snapshot(folder);
    state.after(expected);

    Outcome outcome;
    {
        std::optional<OtherProcessHold> other;
        std::optional<SharedHold> shared;
        if (state.holder == Holder::OtherProcessSharingNothing)
            other.emplace(path);
        if (state.holder == Holder::ThisProcessSharingReadWrite)
            shared.emplace(path);
        outcome = erase(narrow(path));
    }

    EXPECT_EQ(outcome, state.outcome);
    EXPECT_EQ(snapshot(folder), expected);
    expectNothingHeldOpen(path);
}

INSTANTIATE_TEST_SUITE_P(States, EraseStateTest, ::testing::ValuesIn(fileStates),
                         [](const ::testing::TestParamInfo<FileState>& row) { return std::string(row.param.name); });

// A name listed twice: the second erase finds it gone, creates it and deletes
// it again, as the plain CREATE_ALWAYS would.
TEST(EraseTest, SameNameTwice)
{
    TempFolder folder;
    folder.write(L"twice", "secret");

    EXPECT_EQ(erase(folder.utf8(L"twice")), erased);
    EXPECT_EQ(erase(folder.utf8(L"twice")), erased);
    EXPECT_EQ(snapshot(folder), Snapshot{});
}
// ---------------------------------------------------------------------------
// Devices and pipes: refused by name, never opened. The tables below run as one
// test each: a process under wine costs seconds, a row microseconds.

struct DeviceCase {
    const char* name;
    const wchar_t* path;
};

const DeviceCase deviceCases[] = {
    {"null device", L"NUL"},
    {"console", L"CON"},
    {"serial port", L"COM1"},
    {"null device, device namespace", L"\\\\.\\NUL"},
    {"null device, long form", L"\\\\?\\NUL"},
    {"null device by its NT name", L"\\\\?\\GLOBALROOT\\Device\\Null"},
};

TEST(DeviceTest, IsRefusedWithoutBeingOpened)
{
    for (const DeviceCase& row : deviceCases) {
        SCOPED_TRACE(row.name);
        const std::string path = narrow(row.path);
        EXPECT_EQ(erase(path), (Outcome{Step::FirstOpen, ERROR_NOT_SUPPORTED}));
        try {
            native::deleteFile(path);
            ADD_FAILURE() << "deleted " << path;
        } catch (const std::system_error& error) {
            EXPECT_EQ(systemCode(error), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
        }
    }
}

// A pipe's server would see any open as a client connecting.
TEST(PipeTest, IsNeverConnectedTo)
{
    const std::wstring name = L"tolmerith-" + std::to_wstring(GetCurrentProcessId());
    // PIPE_NOWAIT: ConnectNamedPipe tells at once whether a client came.
    const HANDLE server = CreateNamedPipeW((L"\\\\.\\pipe\\" + name).c_str(), PIPE_ACCESS_DUPLEX,
                                           PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE) << GetLastError();

    for (const std::wstring& path : {L"\\\\.\\pipe\\" + name, L"\\\\?\\pipe\\" + name})
        EXPECT_EQ(erase(narrow(path)), (Outcome{Step::FirstOpen, ERROR_NOT_SUPPORTED})) << narrow(path);

    EXPECT_FALSE(ConnectNamedPipe(server, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PIPE_LISTENING)) << "a client connected";
    CloseHandle(server);
}

// ---------------------------------------------------------------------------
// The calls one by one.

TEST(NativeFileCallsTest, OpenGivesTheCutFileReadyForWriting)
{
    TempFolder folder;
    folder.write(L"file", "secret data\n");

    const native::FileId file = native::openForTruncating(folder.utf8(L"file"));
    const HANDLE handle = reinterpret_cast<HANDLE>(file);
    LARGE_INTEGER size{};
    EXPECT_TRUE(GetFileSizeEx(handle, &size));
    EXPECT_EQ(size.QuadPart, 0);
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(handle, "x", 1, &written, nullptr)) << GetLastError();
    native::closeFile(file);

    EXPECT_EQ(readAll(folder.longForm(L"file")), "x");
}

TEST(NativeFileCallsTest, CloseReportsAHandleThatIsNoLongerOpen)
{
    TempFolder folder;
    const native::FileId file = native::openForTruncating(folder.utf8(L"file"));
    native::closeFile(file);
    try {
        native::closeFile(file);
        ADD_FAILURE() << "closed twice";
    } catch (const std::system_error& error) {
        EXPECT_EQ(systemCode(error), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }
}

struct DeleteCase {
    const char* name;
    std::function<std::wstring(const TempFolder&)> make;
    DWORD error;  // 0 when the name goes
};

// The cases the erase table does not reach the delete with.
const DeleteCase deleteCases[] = {
    {"hidden file", fileWith(L"hidden", "x", FILE_ATTRIBUTE_HIDDEN), 0},
    {"missing file", [](const TempFolder& folder) { return folder.path(L"absent"); }, ERROR_FILE_NOT_FOUND},
    {"missing folder", [](const TempFolder& folder) { return folder.path(L"absent\\file"); }, ERROR_PATH_NOT_FOUND},
    {"read-only file", fileWith(L"readonly", "x", FILE_ATTRIBUTE_READONLY), ERROR_ACCESS_DENIED},
    {"folder",
     [](const TempFolder& folder) {
         folder.folder(L"folder");
         return folder.path(L"folder");
     },
     ERROR_ACCESS_DENIED},
};

TEST(NativeFileCallsTest, DeleteRemovesTheNameOrFailsLeavingItAsItWas)
{
    for (const DeleteCase& row : deleteCases) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const std::wstring path = row.make(folder);
        Snapshot expected = snapshot(folder);
        if (row.error == 0)
            expected.clear();

        DWORD error = 0;
        try {
            native::deleteFile(narrow(path));
        } catch (const std::system_error& failure) {
            error = systemCode(failure);
        }

        EXPECT_EQ(error, row.error);
        EXPECT_EQ(snapshot(folder), expected);
    }
}

// What a drop or a paste may add: what the chooser could have given, found on
// the same path form the erase uses.
struct ChoosableCase {
    const char* name;
    std::function<std::wstring(const TempFolder&)> make;
    bool choosable;
};

const auto pathIn = [](std::wstring relative) {
    return [relative](const TempFolder& folder) { return folder.path(relative); };
};
const auto pathOutside = [](std::wstring path) { return [path](const TempFolder&) { return path; }; };

const ChoosableCase choosableCases[] = {
    {"plain file", fileWith(L"file", "x"), true},
    // The erase refuses these; the chooser gives them all the same.
    {"read-only file", fileWith(L"readonly", "x", FILE_ATTRIBUTE_READONLY), true},
    {"hidden file", fileWith(L"hidden", "x", FILE_ATTRIBUTE_HIDDEN), true},
    {"name outside the ANSI code page", fileWith(wideName, "x"), true},
    {"path longer than MAX_PATH",
     [](const TempFolder& folder) {
         folder.folder(std::wstring(200, L'a'));
         folder.folder(longFolder);
         folder.write(longName, "deep");
         return folder.path(longName);
     },
     true},
    {"trailing dots and spaces: the file the plain call finds",
     [](const TempFolder& folder) {
         folder.write(L"file", "x");
         return folder.path(L"file. .");
     },
     true},
    {"folder",
     [](const TempFolder& folder) {
         folder.folder(L"folder");
         return folder.path(L"folder");
     },
     false},
    {"missing file", pathIn(L"absent"), false},
    {"missing folder", pathIn(L"absent\\file"), false},
    {"device name in a folder", pathIn(L"NUL"), false},
    {"device namespace", pathOutside(L"\\\\.\\NUL"), false},
    {"pipe", pathOutside(L"\\\\.\\pipe\\tolmerith"), false},
    {"no name at all", pathOutside(L""), false},
};

TEST(NativeFileCallsTest, ChoosableFileIsAnExistingFileAtAnyLength)
{
    for (const ChoosableCase& row : choosableCases) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        EXPECT_EQ(native::isChoosableFile(narrow(row.make(folder))), row.choosable);
    }
}

TEST(SystemErrorTest, CarriesTheLastErrorInTheSystemCategory)
{
    SetLastError(ERROR_SHARING_VIOLATION);
    try {
        native::raiseLastSystemError("CreateFileW");
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::error_code(ERROR_SHARING_VIOLATION, std::system_category()));
        EXPECT_NE(std::string_view(error.what()).find("CreateFileW"), std::string_view::npos) << error.what();
    }
}

// ---------------------------------------------------------------------------
// The rules, for every kind of object.

struct RefusalCase {
    const char* name;
    DWORD fileType;
    DWORD attributes;
    DWORD refusal;
};

constexpr DWORD reparse = FILE_ATTRIBUTE_REPARSE_POINT;
const RefusalCase refusalCases[] = {
    {"plain file", FILE_TYPE_DISK, FILE_ATTRIBUTE_NORMAL, 0},
    {"archive", FILE_TYPE_DISK, FILE_ATTRIBUTE_ARCHIVE, 0},
    {"archive, not indexed, temporary", FILE_TYPE_DISK,
     FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_TEMPORARY, 0},
    {"compressed, encrypted, sparse", FILE_TYPE_DISK,
     FILE_ATTRIBUTE_COMPRESSED | FILE_ATTRIBUTE_ENCRYPTED | FILE_ATTRIBUTE_SPARSE_FILE, 0},
    {"read-only", FILE_TYPE_DISK, FILE_ATTRIBUTE_READONLY, ERROR_ACCESS_DENIED},
    {"read-only archive", FILE_TYPE_DISK, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE, ERROR_ACCESS_DENIED},
    {"hidden", FILE_TYPE_DISK, FILE_ATTRIBUTE_HIDDEN, ERROR_ACCESS_DENIED},
    {"system", FILE_TYPE_DISK, FILE_ATTRIBUTE_SYSTEM, ERROR_ACCESS_DENIED},
    {"hidden system archive", FILE_TYPE_DISK, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE,
     ERROR_ACCESS_DENIED},
    {"folder", FILE_TYPE_DISK, FILE_ATTRIBUTE_DIRECTORY, ERROR_ACCESS_DENIED},
    // A symbolic link to a file, a dangling one, one to a folder, a junction or
    // mount point: refused as a reparse point, whatever rides along.
    {"reparse point", FILE_TYPE_DISK, reparse, ERROR_CANT_RESOLVE_FILENAME},
    {"symbolic link to a file", FILE_TYPE_DISK, reparse | FILE_ATTRIBUTE_ARCHIVE, ERROR_CANT_RESOLVE_FILENAME},
    {"junction", FILE_TYPE_DISK, reparse | FILE_ATTRIBUTE_DIRECTORY, ERROR_CANT_RESOLVE_FILENAME},
    {"hidden system read-only link", FILE_TYPE_DISK,
     reparse | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY, ERROR_CANT_RESOLVE_FILENAME},
    {"character device", FILE_TYPE_CHAR, 0, ERROR_NOT_SUPPORTED},
    {"character device with attributes", FILE_TYPE_CHAR, FILE_ATTRIBUTE_NORMAL, ERROR_NOT_SUPPORTED},
    {"pipe", FILE_TYPE_PIPE, 0, ERROR_NOT_SUPPORTED},
    {"unknown", FILE_TYPE_UNKNOWN, 0, ERROR_NOT_SUPPORTED},
    {"remote", FILE_TYPE_REMOTE, FILE_ATTRIBUTE_NORMAL, ERROR_NOT_SUPPORTED},
};

TEST(FileRulesTest, RefusesAllButAPlainDiskFile)
{
    for (const RefusalCase& row : refusalCases) {
        const native::Refused refused = native::refusal(row.fileType, row.attributes);
        EXPECT_EQ(refused.code, row.refusal) << row.name;
        // Every refusal is said in the program's own words.
        EXPECT_EQ(refused.words.source != nullptr, refused.code != 0) << row.name;
    }
}

struct PathCase {
    const wchar_t* full;
    const wchar_t* extended;  // empty: refused
};

const PathCase pathCases[] = {
    {L"C:\\Users\\a\\file.txt", L"\\\\?\\C:\\Users\\a\\file.txt"},
    {L"z:\\f", L"\\\\?\\z:\\f"},
    {L"\\\\server\\share\\dir\\file", L"\\\\?\\UNC\\server\\share\\dir\\file"},
    {L"\\\\server\\pipes\\file", L"\\\\?\\UNC\\server\\pipes\\file"},
    // Given in the long form already: kept as given.
    {L"\\\\?\\C:\\a\\file", L"\\\\?\\C:\\a\\file"},
    {L"\\\\?\\UNC\\server\\share\\file", L"\\\\?\\UNC\\server\\share\\file"},
    {L"\\\\?\\Volume{0b4f3a52-9e1c-4d6e-8f3a-2c1d0e9f8a7b}\\file",
     L"\\\\?\\Volume{0b4f3a52-9e1c-4d6e-8f3a-2c1d0e9f8a7b}\\file"},
    {L"\\\\.\\C:\\a\\file", L"\\\\?\\C:\\a\\file"},
    // Devices, pipes, mailslots, raw volumes and disks.
    {L"\\\\.\\NUL", L""},
    {L"\\\\.\\COM1", L""},
    {L"\\\\.\\pipe\\name", L""},
    {L"\\\\.\\mailslot\\name", L""},
    {L"\\\\.\\C:", L""},
    {L"\\\\.\\PhysicalDrive0", L""},
    {L"\\\\?\\NUL", L""},
    {L"\\\\?\\C:", L""},
    {L"\\\\?\\pipe\\name", L""},
    {L"\\\\?\\GLOBALROOT\\Device\\Null", L""},
    {L"\\\\server\\pipe\\name", L""},
    {L"\\\\server\\PIPE", L""},
    {L"\\\\server\\MailSlot\\name", L""},
    {L"\\\\?\\UNC\\server\\pipe\\name", L""},
    {L"", L""},
    {L"relative\\file", L""},
};

TEST(FileRulesTest, LongFormLeadsOnlyToAVolume)
{
    for (const PathCase& row : pathCases)
        EXPECT_EQ(narrow(native::extendedPath(row.full)), narrow(row.extended)) << "for \"" << narrow(row.full) << '"';
}

// ---------------------------------------------------------------------------
// The list's order.

int sign(int value)
{
    return (value > 0) - (value < 0);
}

struct TextPair {
    const char* name;
    std::string left;
    std::string right;
    int order;  // the sign the user's locale gives, whatever the byte order
};

// Longer than the stack buffer, differing only at the end.
const std::string longText = std::string(400, 'x');

const TextPair textPairs[] = {
    {"letters", "a", "b", -1},
    {"case: lower first, never equal", "a", "A", -1},
    {"case before letter: not the byte order, where B < a", "a", "B", -1},
    {"last letter", "abc", "abd", -1},
    {"equal", "same", "same", 0},
    {"digits, not numbers", "file10", "file2", -1},
    {"an accent sorts after its letter", "resume", "r\xc3\xa9sum\xc3\xa9", -1},
    {"and before the next letter", "r\xc3\xa9sum\xc3\xa9", "rf", -1},
    {"Cyrillic path", "C:\\\xd0\x9f\xd1\x83\xd1\x82\xd1\x8c\\\xd0\xb0", "C:\\\xd0\x9f\xd1\x83\xd1\x82\xd1\x8c\\\xd1\x8f",
     -1},
    {"Cyrillic case", "C:\\\xd0\xbf\xd1\x83\xd1\x82\xd1\x8c", "C:\\\xd0\x9f\xd1\x83\xd1\x82\xd1\x8c", -1},
    {"Latin before Cyrillic", "z", "\xd0\xb0", -1},
    {"long, differing at the end", longText + "a", longText + "b", -1},
    {"long, equal", longText + "a", longText + "a", 0},
    {"short against long", "y", longText, 1},
};

TEST(CompareListTextTest, FollowsTheLocaleAgreesWithTheSystemAndIsAntisymmetric)
{
    for (const TextPair& row : textPairs) {
        SCOPED_TRACE(row.name);
        const int forward = native::compareListText(row.left.c_str(), row.right.c_str());
        const int backward = native::compareListText(row.right.c_str(), row.left.c_str());

        EXPECT_EQ(sign(forward), row.order);
        EXPECT_EQ(sign(backward), -sign(forward));
        EXPECT_EQ(sign(forward), sign(lstrcmpW(widen(row.left).c_str(), widen(row.right).c_str())));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && argv[1] == holdFileArgument)
        return holdFile();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
