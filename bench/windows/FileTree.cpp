/*
 * Makes numbered files in subfolders and later checks which of them are left. createFiles works
 * out every path first and offers the list to madeNatively, which has a Python script make the
 * files under Wine; where that declines, the files are written one by one through Windows calls.
 * The read-only marking and the later check share one rule for picking files, so both must be
 * given the same paths, order and interval. Failures throw, so a measurement does not go on with a
 * wrong set of files.
 */
#include "FileTree.h"

#include "BuiltFile.h"
#include "Utf16.h"
#include "platform/Native.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int filesPerFolder = 1000;

[[noreturn]] void fail(const char* call)
{
    platform::native::raiseLastSystemError(call);
}

// Through the system's calls alone: each of Wine's goes through its server,
// and the C library's streams make several per file.
void writeFile(const std::string& path, const std::string& content)
{
    // CREATE_NEW fails on a name that is already there, so a duplicate name or a leftover file
    // throws instead of being overwritten.
    const HANDLE file =
        CreateFileW(widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        fail("CreateFileW");
    DWORD written = 0;
    // An empty file is finished once created; for the rest, a short write counts as a failure.
    const bool wrote = content.empty() ||
                       (WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
                        written == content.size());
    // Kept because CloseHandle may change the last error, and put back before fail reads it.
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (!wrote) {
        SetLastError(error);
        fail("WriteFile");
    }
}

// wine's own call that names the Linux file behind a Windows path; null
// where the program runs on Windows itself.
using UnixFileName = char*(__cdecl*)(const wchar_t*);

UnixFileName unixFileNameCall()
{
    const HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
    if (kernel32 == nullptr)
        return nullptr;
    // A missing export stays null through the casts, and madeNatively then declines.
    return reinterpret_cast<UnixFileName>(
        reinterpret_cast<void (*)()>(GetProcAddress(kernel32, "wine_get_unix_file_name")));
}

std::string unixPath(UnixFileName call, const std::string& path)
{
    char* const name = call(widen(path).c_str());
    if (name == nullptr)
        throw std::runtime_error("wine names no Linux file for " + path);
    // The name comes in a buffer from the process heap that the caller has to free, so it is
    // copied first.
    std::string unix = name;
    HeapFree(GetProcessHeap(), 0, name);
    return unix;
}

const wchar_t python[] = L"Z:\\usr\\bin\\python3";

bool exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Makes `relatives` in `folder` natively (see createFiles); false where it
// cannot be done so, with nothing made.
bool madeNatively(const ScratchFolder& folder, const std::vector<std::string>& relatives,
                  const std::function<std::size_t(int number)>& size)
{
    const UnixFileName call = unixFileNameCall();
    // These checks come before anything is made, which is what lets createFiles fall back on
    // false. Later failures throw instead, since the script may have made some files by then.
    if (call == nullptr || !exists(python) || !exists(builtFile(TOLMERITH_MAKE_FILES_SCRIPT)))
        return false;
    // The list and the outcome stand apart from the files, which a walk of
    // the folder counts.
    const ScratchFolder work;
    std::string listing;
    for (std::size_t number = 0; number < relatives.size(); ++number) {
        std::string relative = relatives[number];
        std::replace(relative.begin(), relative.end(), '\\', '/');
        // One line a file: size, tab, path with forward slashes. Empty file 1000 of the erase
        // bench gives 0, a tab and part-1/file-0001000.dat.
        listing += std::to_string(size(static_cast<int>(number))) + '\t' + relative + '\n';
    }
    work.write("wanted.txt", listing);
    // The arguments are quoted, as their paths may hold spaces. The script's path goes in as the
    // build gave it, not through builtFile, because a Linux process reads it; the other three are
    // turned into Linux paths for the same reason.
    std::wstring command = std::wstring(python) + L" \"" + widen(TOLMERITH_MAKE_FILES_SCRIPT) + L"\" \"" +
                           widen(unixPath(call, work.path("wanted.txt"))) + L"\" \"" +
                           widen(unixPath(call, folder.path(""))) + L"\" \"" +
                           widen(unixPath(call, work.path("done.txt"))) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into its command line, so it gets the string's own buffer and not a
    // constant.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        fail("CreateProcessW");
    for (const HANDLE handle : {started.hProcess, started.hThread})
        if (handle != nullptr)
            CloseHandle(handle);
    // wine gives no handle to wait on for a Linux process: its outcome
    // appears whole when it ends. The limit only guards a hang.
    const DWORD startedAt = GetTickCount();
    while (!work.exists("done.txt")) {
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFF00 to
        // 0x00000100 is 512 ms.
        if (GetTickCount() - startedAt > 10 * 60 * 1000)
            throw std::runtime_error("make_files.py did not end in ten minutes");
        Sleep(10);
    }
    const std::string outcome = work.read("done.txt").value_or("");
    // Only the exact count passes: for 100,000 files the text must be "made 100000" and a line
    // end. An unreadable outcome becomes empty and fails too, and other text is passed on in the
    // error.
    if (outcome != "made " + std::to_string(relatives.size()) + "\n")
        throw std::runtime_error("make_files.py: " + outcome);
    return true;
}

}  // namespace

std::vector<std::string> createFiles(const ScratchFolder& folder, int files,
                                     const std::function<std::string(int number)>& name,
                                     const std::function<std::size_t(int number)>& size)
{
    std::vector<std::string> relatives;
    relatives.reserve(static_cast<std::size_t>(files));
    for (int number = 0; number < files; ++number)
        relatives.push_back("part-" + std::to_string(number / filesPerFolder) + "\\" + name(number));
    std::vector<std::string> paths;
    paths.reserve(relatives.size());
    for (const std::string& relative : relatives)
        paths.push_back(folder.path(relative));
    if (madeNatively(folder, relatives, size))
        return paths;
    for (int number = 0; number < files; ++number) {
        // Numbers run upwards, so each subfolder is made just before its first file, at 0, 1000,
        // 2000 and so on.
        if (number % filesPerFolder == 0)
            folder.folder("part-" + std::to_string(number / filesPerFolder));
        writeFile(paths[static_cast<std::size_t>(number)], std::string(size(number), 'x'));
    }
    return paths;
}

namespace {

bool isEveryNth(std::size_t number, int every)
{
    // Counts from the end of each group: with 4, the numbers 3, 7 and 11 are picked; with 1, all
    // are. Zero is tested first, as it would otherwise divide by zero.
    return every != 0 && number % static_cast<std::size_t>(every) == static_cast<std::size_t>(every) - 1;
}

}  // namespace

void expectAllGone(const std::vector<std::string>& paths)
{
    expectErasedAllButEveryNth(paths, 0);
}

void makeEveryNthReadOnly(const std::vector<std::string>& paths, int every)
{
    for (std::size_t number = 0; number < paths.size(); ++number)
        if (isEveryNth(number, every) && !SetFileAttributesW(widen(paths[number]).c_str(), FILE_ATTRIBUTE_READONLY))
            fail("SetFileAttributesW");
}

void expectErasedAllButEveryNth(const std::vector<std::string>& paths, int every)
{
    for (std::size_t number = 0; number < paths.size(); ++number) {
        const bool there = GetFileAttributesW(widen(paths[number]).c_str()) != INVALID_FILE_ATTRIBUTES;
        // Unequal either way is an error: a file that should be gone but is there, or one that
        // should have stayed but is not.
        if (there != isEveryNth(number, every))
            throw std::runtime_error(paths[number] + (there ? " survived the run" : " was erased"));
    }
}
