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

void expectAllGone(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        if (GetFileAttributesW(widen(path).c_str()) != INVALID_FILE_ATTRIBUTES)
            throw std::runtime_error(path + " survived the run");
    }
}
