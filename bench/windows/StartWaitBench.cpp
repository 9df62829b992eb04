#include "StartWaitBench.h"

#include "BuiltFile.h"
#include "FileHandover.h"
#include "QuestionProbe.h"
#include "Utf16.h"
#include "WindowDriver.h"
#include "platform/Native.h"
#include "support/ScratchFolder.h"

#include <windows.h>
#include <commctrl.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

const wchar_t bareWindowClass[] = L"TolmerithBareFolderWindow";
// Only guards against a hang: a start under wine takes a second or two.
constexpr DWORD longestStart = 60'000;

using platform::native::raiseLastSystemError;

// The desktop this program runs on (under wine, one of its own with the
// display driver that needs no display: DisplaylessDesktop.h), for the
// programs it starts; left to themselves they would start on the default one.
std::wstring ownDesktop()
{
    const HDESK desktop = GetThreadDesktop(GetCurrentThreadId());
    wchar_t name[256] = L"";
    if (desktop == nullptr || !GetUserObjectInformationW(desktop, UOI_NAME, name, sizeof name, nullptr))
        raiseLastSystemError("GetUserObjectInformationW");
    return std::wstring(L"WinSta0\\") + name;
}

// A program of this build started with `argument`, closed and waited for
// when the object goes.
class StartedProgram {
public:
    StartedProgram(const std::string& program, const std::string& argument)
    {
        const std::wstring path = builtFile(program);
        // A quoted argument may not end in a backslash, which would escape
        // the closing quote.
        std::wstring command = L"\"" + path + L"\" \"" +
                               widen(argument.substr(0, argument.find_last_not_of('\\') + 1)) + L"\"";
        std::wstring desktop = ownDesktop();
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.lpDesktop = desktop.data();
        if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &started_))
            raiseLastSystemError("CreateProcessW");
    }
    ~StartedProgram()
    {
        // Closed through its window, as a user closes it; ended by force only
        // when it does not go.
        if (window_ != nullptr)
            PostMessageW(window_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(started_.hProcess, longestStart) != WAIT_OBJECT_0)
            TerminateProcess(started_.hProcess, 1);
        CloseHandle(started_.hThread);
        CloseHandle(started_.hProcess);
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    DWORD id() const { return started_.dwProcessId; }
    // Throws when the program has ended before it was closed.
    void expectRunning() const
    {
        DWORD status = 0;
        if (WaitForSingleObject(started_.hProcess, 0) == WAIT_OBJECT_0 && GetExitCodeProcess(started_.hProcess, &status))
            throw std::runtime_error("the program under measure ended with status " + std::to_string(status));
    }
    void closeThrough(HWND window) { window_ = window; }

private:
    PROCESS_INFORMATION started_{};
    HWND window_ = nullptr;
};

// Waits, asking every 20 ms, until `done` says so. Meanwhile this
// program's own window answers: a start offers its files to every window of
// the program's class, this one's too, before it opens its own.
template <class Done>
void waitUntil(Done done, const char* what)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > longestStart)
            throw std::runtime_error(std::string("the start under measure did not come to ") + what);
        platform::native::processMessages();
        Sleep(20);
    }
}

HWND windowOnceThere(const StartedProgram& started, const QuestionProbe& probe)
{
    waitUntil(
        [&] {
            started.expectRunning();
            return probe.window() != nullptr;
        },
        "a window");
    return probe.window();
}

BOOL CALLBACK findListView(HWND window, LPARAM found)
{
    wchar_t name[64];
    if (GetClassNameW(window, name, 64) != 0 && lstrcmpiW(name, WC_LISTVIEWW) == 0) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// Until the program's list holds `count` rows; its controls come after its window.
void waitListed(HWND window, int count)
{
    waitUntil(
        [&] {
            HWND list = nullptr;
            EnumChildWindows(window, findListView, reinterpret_cast<LPARAM>(&list));
            DWORD_PTR rows = 0;
            return list != nullptr &&
                   SendMessageTimeoutW(list, LVM_GETITEMCOUNT, 0, 0, SMTO_NORMAL, longestStart, &rows) != 0 &&
                   static_cast<int>(rows) == count;
        },
        "list the files given");
}

const std::string program = TOLMERITH_PROGRAM;

// The program's window waits on nothing but its pass: each side starts it
// anew, so no pass before weighs on the one measured.
double commandLineWait(const std::string& folder, int files)
{
    StartedProgram started(program, folder);
    QuestionProbe probe(started.id(), mainWindowClass);
    const HWND window = windowOnceThere(started, probe);
    started.closeThrough(window);
    waitListed(window, files);
    return probe.stop();
}

// As a second start offers its files (FileHandover.h), to this program's
// window alone: the benchmark's own window is of the same class.
void handOver(HWND window, const std::string& path)
{
    std::wstring paths = widen(path) + L'\0';
    COPYDATASTRUCT message{handoverTag, static_cast<DWORD>(paths.size() * sizeof(wchar_t)), paths.data()};
    DWORD_PTR taken = FALSE;
    if (SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&message), SMTO_NORMAL, longestStart,
                            &taken) == 0 ||
        taken != TRUE)
        throw std::runtime_error("the program did not take the files handed over");
}

double handOverWait(const std::string& first, const std::string& handed, int files)
{
    StartedProgram started(program, first);
    HWND window = nullptr;
    {
        const QuestionProbe finder(started.id(), mainWindowClass);
        window = windowOnceThere(started, finder);
    }
    started.closeThrough(window);
    waitListed(window, 1);
    QuestionProbe probe(started.id(), mainWindowClass);
    windowOnceThere(started, probe);
    handOver(window, handed);
    waitListed(window, 1 + files);
    return probe.stop();
}

double bareWait(const std::string& folder, int files)
{
    StartedProgram started(TOLMERITH_BARE_FOLDER_WINDOW, folder);
    QuestionProbe probe(started.id(), bareWindowClass);
    const HWND window = windowOnceThere(started, probe);
    started.closeThrough(window);
    const std::wstring sorted = std::to_wstring(files);
    waitUntil(
        [&] {
            wchar_t caption[32] = L"";
            GetWindowTextW(window, caption, 32);
            return sorted == caption;
        },
        "sort the folder");
    return probe.stop();
}

}  // namespace

StartWaits measureStartWaits(WindowDriver& driver, const std::string& folder, int files, int rounds)
{
    // Off the add-files page, this program's window turns down what the
    // starts offer it.
    driver.toWelcomePage();
    const ScratchFolder scratch;
    const std::string first = scratch.write("first.dat", "");
    const std::string other = scratch.write("other.dat", "");
    const Rounds waits = measureRounds(rounds, {[&] { return handOverWait(first, folder, files); },
                                                [&] { return commandLineWait(folder, files); },
                                                [&] { return bareWait(folder, files); },
                                                [&] { return handOverWait(first, other, 1); }});
    driver.toAddFilesPage();
    return {files, pairedRatio(waits, 0, 2), pairedRatio(waits, 1, 2), pairedRatio(waits, 0, 3)};
}
