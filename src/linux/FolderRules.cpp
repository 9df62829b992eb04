#include "FolderRules.h"

#include <algorithm>
#include <array>

namespace platform::native {

namespace {

// The folders the system itself lives in. The libraries' folders are every
// /lib* (lib32, lib64, libx32 and whatever an architecture adds).
constexpr std::array<std::string_view, 15> systemFolders{
    "/bin", "/boot", "/dev", "/etc",  "/home", "/opt", "/proc", "/root",
    "/run", "/sbin", "/srv", "/sys",  "/usr",  "/var", "/",
};
constexpr std::string_view libraryFolders = "/lib";

// Emptying `folder` would empty `kept` too: it is `kept` or holds it.
bool reaches(std::string_view folder, std::string_view kept)
{
    if (!kept.starts_with(folder))
        return false;
    return kept.size() == folder.size() || folder.ends_with('/') || kept[folder.size()] == '/';
}

}  // namespace

bool isNeverEmptied(std::string_view realPath, const std::vector<std::string>& homes, bool fileSystemRoot)
{
    if (fileSystemRoot)
        return true;
    const auto reached = [realPath](std::string_view kept) { return reaches(realPath, kept); };
    if (std::any_of(systemFolders.cbegin(), systemFolders.cend(), reached))
        return true;
    if (realPath.starts_with(libraryFolders) && realPath.find('/', 1) == std::string_view::npos)
        return true;
    return std::any_of(homes.cbegin(), homes.cend(), reached);
}

}  // namespace platform::native
