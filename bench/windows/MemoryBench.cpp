/*
 * Finds how many bytes the program's list takes per path beyond the text itself, by having a child
 * process do the add and report over a pipe. The parent starts its own executable with
 * memoryChildOption and a count, drains the child's output, and only then checks how it ended. The
 * child prints the peak growth and the text bytes, in that order, and the parent parses them in
 * the same order.
 */
#include "MemoryBench.h"

#include "ChooserPaths.h"
#include "ListBench.h"
#include "WindowDriver.h"
#include "platform/Native.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

PROCESS_MEMORY_COUNTERS memoryNow()
{
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        platform::native::raiseLastSystemError("GetProcessMemoryInfo");
    return counters;
}

// Closes a handle however the measurement ends.
struct Handle {
    HANDLE handle = nullptr;
    ~Handle()
    {
        if (handle != nullptr)
            CloseHandle(handle);
    }
};

}  // namespace

int runMemoryChild(int entries)
{
    WindowDriver driver;
    // Going to the page comes before the first reading, so its cost is not counted as the list's.
    driver.toAddFilesPage();
    // Before the paths are made: they are the chooser's, and then the list's.
    const PROCESS_MEMORY_COUNTERS before = memoryNow();
    std::vector<std::string> paths = chooserPaths(listFolder, entries);
    // Counted here because the paths are moved away on the next line.
    const std::size_t text = textBytes(paths);
    driver.addFiles(std::move(paths));
    platform::native::processMessages();
    driver.expectListed(static_cast<std::size_t>(entries));
    const PROCESS_MEMORY_COUNTERS after = memoryNow();
    // The peak since start-up: it says nothing of the add unless the add rose above it.
    if (after.PeakWorkingSetSize <= before.PeakWorkingSetSize)
        throw std::runtime_error("the add stayed below the peak of start-up, which hides its own");
    // Growth runs from the working set in use before the add, not from the earlier peak: with 30
    // MB in use, an old peak of 40 and a new one of 90, it is 60.
    std::printf("%lld %lld\n", static_cast<long long>(after.PeakWorkingSetSize - before.WorkingSetSize),
                static_cast<long long>(text));
    return 0;
}

ListMemory measureListMemory(int entries)
{
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    Handle reading;
    Handle writing;
    if (!CreatePipe(&reading.handle, &writing.handle, &inherited, 0))
        platform::native::raiseLastSystemError("CreatePipe");
    // Both ends were made inheritable; the child needs only the writing one.
    SetHandleInformation(reading.handle, HANDLE_FLAG_INHERIT, 0);

    std::wstring program(MAX_PATH, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
    std::wstring command = L"\"" + program + L"\" " + std::wstring(memoryChildOption, memoryChildOption +
                                                                     sizeof memoryChildOption - 1) +
                           L" " + std::to_wstring(entries);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writing.handle;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION child{};
    if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &child))
        platform::native::raiseLastSystemError("CreateProcessW");
    const Handle process{child.hProcess};
    const Handle thread{child.hThread};
    // While the parent held this end open, the read loop below would never see the pipe end. The
    // null keeps the destructor from closing it twice.
    CloseHandle(writing.handle);
    writing.handle = nullptr;

    std::string output;
    char chunk[256];
    DWORD read = 0;
    // Drained before the wait, since a child blocked on a full pipe would never exit.
    while (ReadFile(reading.handle, chunk, sizeof chunk, &read, nullptr) && read > 0)
        output.append(chunk, read);
    WaitForSingleObject(child.hProcess, INFINITE);
    // Stays a failure if the exit code can't be read.
    DWORD status = 1;
    GetExitCodeProcess(child.hProcess, &status);
    long long growth = 0;
    long long text = 0;
    if (status != 0 || std::sscanf(output.c_str(), "%lld %lld", &growth, &text) != 2)
        throw std::runtime_error("the memory measurement failed for " + std::to_string(entries) + " entries");
    // Growth of 50,000,000 with 30,000,000 of text over 100,000 entries gives 200 bytes each.
    return {entries, static_cast<double>(growth - text) / entries};
}
