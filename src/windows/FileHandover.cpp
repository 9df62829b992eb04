#include "FileHandover.h"

#include "Utf16.h"
#include "platform/Native.h"

#include <string_view>

using platform::native::raiseLastSystemError;

namespace {

// A bound on what a window copies out of a message it did not ask for, far
// above what one command line can hold.
constexpr DWORD largestHandover = 16u << 20;
// How long a start waits for another start's turn, or for a window to answer,
// before taking it as hung and opening a window of its own. A window answers
// as soon as it has copied the paths, so only a hung one makes it wait.
constexpr DWORD longestWait = 30000;

// Starts with files take turns: the one that opens a window keeps its turn
// until the window takes files, so starts at the same moment find it.
HANDLE startTurn = nullptr;

void takeStartTurn()
{
    startTurn = CreateMutexW(nullptr, FALSE, L"Local\\Tolmerith.StartWithFiles");
    if (startTurn == nullptr)
        raiseLastSystemError("CreateMutexW");
    switch (WaitForSingleObject(startTurn, longestWait)) {
    case WAIT_OBJECT_0:
    case WAIT_ABANDONED:  // its holder ended before its window was up
        return;
    case WAIT_TIMEOUT:
        // A hung start keeps the turn: this one goes on without it.
        CloseHandle(startTurn);
        startTurn = nullptr;
        return;
    default:
        raiseLastSystemError("WaitForSingleObject");
    }
}

std::wstring handoverOf(const std::vector<std::string>& paths)
{
    std::wstring message;
    for (const std::string& path : paths) {
        message += widen(platform::native::completePath(path));
        message += L'\0';
    }
    return message;
}

}  // namespace

void endStartTurn()
{
    if (startTurn == nullptr)
        return;
    ReleaseMutex(startTurn);
    CloseHandle(startTurn);
    startTurn = nullptr;
}

std::optional<std::vector<std::string>> handedOverFiles(const COPYDATASTRUCT& message)
{
    if (message.dwData != handoverTag || message.lpData == nullptr || message.cbData == 0 ||
        message.cbData > largestHandover || message.cbData % sizeof(wchar_t) != 0)
        return std::nullopt;
    const std::wstring_view text(static_cast<const wchar_t*>(message.lpData), message.cbData / sizeof(wchar_t));
    if (text.back() != L'\0')
        return std::nullopt;
    std::vector<std::string> paths;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find(L'\0', start);
        // An empty path is no path a start would send.
        if (end == start)
            return std::nullopt;
        paths.push_back(narrow(text.substr(start, end - start)));
        start = end + 1;
    }
    return paths;
}

bool offerFilesToWindows(const std::vector<std::string>& paths, DWORD wait)
{
    std::wstring handover = handoverOf(paths);
    const std::size_t size = handover.size() * sizeof(wchar_t);
    if (size > largestHandover)
        return false;
    COPYDATASTRUCT message{handoverTag, static_cast<DWORD>(size), handover.data()};
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, mainWindowClass, nullptr)) != nullptr) {
        // The window that takes the files may come to the front, as this
        // start would have.
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        AllowSetForegroundWindow(process);
        DWORD_PTR taken = FALSE;
        // A window that is busy past the wait, or ends meanwhile, is passed by.
        if (SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&message), SMTO_ABORTIFHUNG, wait,
                                &taken) != 0 &&
            taken == TRUE)
            return true;
    }
    return false;
}

namespace platform::native {

bool offerFilesToOpenWindow(const std::vector<std::string>& paths)
{
    takeStartTurn();
    if (!offerFilesToWindows(paths, longestWait))
        return false;
    endStartTurn();
    return true;
}

}  // namespace platform::native
