// Starts the installed program the ways Explorer does, for the installer's
// test under Wine, where no Explorer window can be driven:
//
//   shell_start verb VERB ITEM...    for each file or folder, the command of
//                                    VERB on its class (HKCR\*\shell\VERB or
//                                    HKCR\Directory\shell\VERB, command) with
//                                    "%1" standing for the item, started one
//                                    after the other without waiting, as
//                                    Explorer starts it for each selected file;
//                                    then waits until at most one of them is
//                                    still running (two minutes at most) and
//                                    prints how many are
//   shell_start sendto LINK [FILE...] the shortcut LINK opened with the files
//                                    as its quoted arguments, as Send to does
//                                    (with none, as the Start menu opens it)
//   shell_start close TITLE          asks every top-level window titled TITLE
//                                    to close, as its close box does, and
//                                    waits for their programs to end
//   shell_start text INDIRECT...     prints the text each indirect string
//                                    ("@C:\...\program.exe,-101") stands for,
//                                    in UTF-8, one a line, as Explorer reads a
//                                    verb's MUIVerb: in the user's display
//                                    language
//
// Arguments are taken whole from the wide command line. Exit status: 0 done,
// 1 a system call failed (its error printed), 2 usage.

#include <windows.h>
#include <shellapi.h>
#include <shlwapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

int failed(const char* call)
{
    std::fprintf(stderr, "shell_start: %s failed with error %lu\n", call, GetLastError());
    return 1;
}

int usage()
{
    std::fputs("usage: shell_start verb VERB FILE... | sendto LINK FILE... | close TITLE | text INDIRECT...\n", stderr);
    return 2;
}

std::wstring quoted(const wchar_t* path)
{
    // Windows names cannot hold a double quote, so quoting is enough.
    return L'"' + std::wstring(path) + L'"';
}

// The command line of VERB for `item`, from the class Explorer takes it from:
// Directory for a folder, * for any file. Empty when the verb has none there
// (the reason left in the last error).
std::wstring verbCommand(const wchar_t* verb, const wchar_t* item)
{
    const DWORD attributes = GetFileAttributesW(item);
    const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const std::wstring key = std::wstring(folder ? L"Directory" : L"*") + L"\\shell\\" + verb + L"\\command";
    wchar_t command[4096];
    DWORD size = sizeof command;
    const LSTATUS read = RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, command, &size);
    if (read != ERROR_SUCCESS) {
        SetLastError(static_cast<DWORD>(read));
        return {};
    }
    return command;
}

int startVerb(const wchar_t* verb, int count, wchar_t** files)
{
    std::vector<HANDLE> running;
    for (int file = 0; file < count; ++file) {
        std::wstring line = verbCommand(verb, files[file]);
        if (line.empty())
            return failed("RegGetValueW");
        const std::size_t placeholder = line.find(L"%1");
        if (placeholder == std::wstring::npos) {
            std::fputs("shell_start: the verb's command has no %1\n", stderr);
            return 1;
        }
        line.replace(placeholder, 2, files[file]);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
            return failed("CreateProcessW");
        CloseHandle(process.hThread);
        running.push_back(process.hProcess);
    }
    // A start that handed its file to another window ends; one that opened a
    // window stays. The time limit only guards against a hang.
    const ULONGLONG deadline = GetTickCount64() + 120000;
    for (ULONGLONG now = GetTickCount64(); running.size() > 1 && now < deadline; now = GetTickCount64()) {
        const DWORD ended = WaitForMultipleObjects(static_cast<DWORD>(running.size()), running.data(), FALSE,
                                                   static_cast<DWORD>(deadline - now));
        if (ended == WAIT_FAILED)
            return failed("WaitForMultipleObjects");
        if (ended >= WAIT_OBJECT_0 + running.size())
            break;
        CloseHandle(running[ended - WAIT_OBJECT_0]);
        running.erase(running.begin() + (ended - WAIT_OBJECT_0));
    }
    std::printf("%zu\n", running.size());
    for (HANDLE process : running)
        CloseHandle(process);
    return 0;
}

int sendTo(const wchar_t* link, int count, wchar_t** files)
{
    std::wstring parameters;
    for (int file = 0; file < count; ++file)
        parameters += (file ? L" " : L"") + quoted(files[file]);
    SHELLEXECUTEINFOW execute{};
    execute.cbSize = sizeof execute;
    execute.fMask = SEE_MASK_NOASYNC;
    execute.lpFile = link;
    execute.lpParameters = parameters.c_str();
    execute.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&execute) ? 0 : failed("ShellExecuteExW");
}

int closeWindows(const wchar_t* title)
{
    std::vector<HANDLE> owners;
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, nullptr, title)) != nullptr) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        const HANDLE owner = OpenProcess(SYNCHRONIZE, FALSE, process);
        if (owner == nullptr)
            return failed("OpenProcess");
        owners.push_back(owner);
        if (!PostMessageW(window, WM_CLOSE, 0, 0))
            return failed("PostMessageW");
    }
    // Until they have ended, their program files are in use. The time limit
    // only guards against a hang.
    for (HANDLE owner : owners) {
        if (WaitForSingleObject(owner, 120000) != WAIT_OBJECT_0) {
            std::fputs("shell_start: a program did not end after its window was closed\n", stderr);
            return 1;
        }
        CloseHandle(owner);
    }
    return 0;
}

int printText(const wchar_t* indirect)
{
    wchar_t text[1024];
    const HRESULT loaded = SHLoadIndirectString(indirect, text, ARRAYSIZE(text), nullptr);
    if (FAILED(loaded)) {
        std::fprintf(stderr, "shell_start: SHLoadIndirectString failed with 0x%08lx\n", static_cast<unsigned long>(loaded));
        return 1;
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size == 0)
        return failed("WideCharToMultiByte");
    std::string utf8(static_cast<std::size_t>(size), '\0');
    if (WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr) == 0)
        return failed("WideCharToMultiByte");
    utf8.back() = '\n';
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    return 0;
}

int printTexts(int count, wchar_t** indirect)
{
    for (int text = 0; text < count; ++text) {
        if (const int status = printText(indirect[text]); status != 0)
            return status;
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3)
        return usage();
    const std::wstring command = argv[1];
    if (command == L"verb" && argc >= 4)
        return startVerb(argv[2], argc - 3, argv + 3);
    if (command == L"sendto")
        return sendTo(argv[2], argc - 3, argv + 3);
    if (command == L"close" && argc == 3)
        return closeWindows(argv[2]);
    if (command == L"text")
        return printTexts(argc - 2, argv + 2);
    return usage();
}
