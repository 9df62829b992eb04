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

}  // namespace

bool isNeverEmptied(std::string_view realPath, const std::vector<std::string>& homes, bool fileSystemRoot)
{
    if (fileSystemRoot)
        return true;
    if (std::find(systemFolders.cbegin(), systemFolders.cend(), realPath) != systemFolders.cend())
        return true;
    if (realPath.starts_with(libraryFolders) && realPath.find('/', 1) == std::string_view::npos)
        return true;
    return std::find(homes.cbegin(), homes.cend(), realPath) != homes.cend();
}

}  // namespace platform::native
