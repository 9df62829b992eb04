#include "FileTree.h"

#include "Utf16.h"

#include <windows.h>

#include <stdexcept>

namespace {

constexpr int filesPerFolder = 1000;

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
        paths.push_back(folder.write(subfolder + "\\" + name(number), content(number)));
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
