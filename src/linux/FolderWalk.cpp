#include "Descriptor.h"
#include "FolderRules.h"
#include "platform/Native.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <utility>

namespace platform::native {

namespace {

struct CloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); }
};
using Folder = std::unique_ptr<DIR, CloseFolder>;

std::string withoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string inside(const std::string& folder, const char* name)
{
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

// The path with every link and "." and ".." resolved; as given when the
// system cannot resolve it.
std::string realPathOf(const std::string& path)
{
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

// The user's home as the environment and the user database give it, real paths.
std::vector<std::string> homes()
{
    std::vector<std::string> found;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
        found.push_back(realPathOf(home));
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
        found.push_back(realPathOf(user->pw_dir));
    return found;
}

// A folder on which another file system is mounted, or a bind mount of one.
bool isMountRoot(int folder, const struct statx& status)
{
    if (status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT)
        return (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    struct stat parent {};
    if (::fstatat(folder, "..", &parent, 0) != 0)
        return false;
    return makedev(status.stx_dev_major, status.stx_dev_minor) != parent.st_dev || status.stx_ino == parent.st_ino;
}

bool statusOf(int folder, struct statx& status)
{
    return ::statx(folder, "", AT_EMPTY_PATH, STATX_TYPE | STATX_INO, &status) == 0;
}

class Walk {
public:
    explicit Walk(FolderVisitor& visitor) : visitor_(visitor) {}

    void top(const std::string& path)
    {
        Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct statx status {};
        if (folder.get() < 0 || !statusOf(folder.get(), status)) {
            visitor_.leftOut(path, isNeverEmptied(realPathOf(path), homes(), false));
            return;
        }
        if (isNeverEmptied(realPathOf(path), homes(), isMountRoot(folder.get(), status))) {
            visitor_.leftOut(path, true);
            return;
        }
        device_ = makedev(status.stx_dev_major, status.stx_dev_minor);
        visitor_.folder(path);
        into(folder.release(), path);
    }

private:
    // Reports what `fd` holds, then walks each of its folders in turn; a
    // folder's own descriptor stays open only while the walk is below it.
    void into(int fd, const std::string& path)
    {
        Folder folder(::fdopendir(fd));
        if (!folder) {
            ::close(fd);
            visitor_.leftOut(path, false);
            return;
        }
        std::vector<std::string> subfolders;
        for (;;) {
            if (!visitor_.goOn()) {
                stopped_ = true;
                return;
            }
            errno = 0;
            const dirent* entry = ::readdir(folder.get());
            if (entry == nullptr)
                break;
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            if (isFolder(::dirfd(folder.get()), *entry))
                subfolders.emplace_back(name);
            else
                visitor_.entry(inside(path, name));
        }
        if (errno != 0) {
            visitor_.leftOut(path, false);
            return;
        }
        for (const std::string& name : subfolders) {
            if (stopped_)
                return;
            subfolder(::dirfd(folder.get()), inside(path, name.c_str()), name.c_str());
        }
    }

    void subfolder(int parent, const std::string& path, const char* name)
    {
        Descriptor folder(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (folder.get() < 0) {
            // Swapped for something else since it was read: listed as that.
            if (errno == ENOTDIR || errno == ELOOP)
                visitor_.entry(path);
            else
                visitor_.leftOut(path, false);
            return;
        }
        struct statx status {};
        if (!statusOf(folder.get(), status)) {
            visitor_.leftOut(path, false);
            return;
        }
        // Another file system mounted here is not the folder's to give.
        if (makedev(status.stx_dev_major, status.stx_dev_minor) != device_ || isMountRoot(folder.get(), status))
            return;
        visitor_.folder(path);
        into(folder.release(), path);
    }

    // From the entry's type where the file system gives it, without a call.
    static bool isFolder(int parent, const dirent& entry)
    {
        if (entry.d_type != DT_UNKNOWN)
            return entry.d_type == DT_DIR;
        struct stat status {};
        return ::fstatat(parent, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode);
    }

    FolderVisitor& visitor_;
    dev_t device_ = 0;
    bool stopped_ = false;
};

}  // namespace

bool walkFolder(const std::string& path, FolderVisitor& visitor)
{
    const std::string folder = withoutTrailingSlashes(path);
    struct stat status {};
    if (folder.empty() || ::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    Walk(visitor).top(folder);
    return true;
}

std::error_code removeEmptyFolder(const std::string& path)
{
    // rmdir removes nothing but an empty folder, and a link is no folder to it.
    if (::rmdir(path.c_str()) != 0)
        return {errno, std::generic_category()};
    return {};
}

}  // namespace platform::native
