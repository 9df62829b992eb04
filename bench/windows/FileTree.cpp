#include "FileTree.h"

#include "Utf16.h"
#include "platform/Native.h"

#include <windows.h>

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
    const HANDLE file =
        CreateFileW(widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        fail("CreateFileW");
    DWORD written = 0;
    const bool wrote = content.empty() ||
                       (WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
                        written == content.size());
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (!wrote) {
        SetLastError(error);
        fail("WriteFile");
    }
}

}  // namespace

std::vector<std::string> createFiles(const ScratchFolder& folder, int files,
                                     const std::function<std::string(int number)>& name,
                                     const std::function<std::string(int number)>& content)
{
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(files));
    std::string subfolder;
    for (int number = 0; number < files; ++number) {
        if (number % filesPerFolder == 0) {
            subfolder = "part-" + std::to_string(number / filesPerFolder);
            folder.folder(subfolder);
        }
        paths.push_back(folder.path(subfolder + "\\" + name(number)));
        writeFile(paths.back(), content(number));
    }
    return paths;
}

namespace {

bool isEveryNth(std::size_t number, int every)
{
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
        if (there != isEveryNth(number, every))
            throw std::runtime_error(paths[number] + (there ? " survived the run" : " was erased"));
    }
}
