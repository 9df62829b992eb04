/*
 * Records a folder tree as a map from relative name to Node, so that a test can compare the state
 * before and after an erase. `walk` reads each folder through its descriptor, has nodeAt describe
 * each entry, stores the result and then descends into subfolders. expectCut edits a recorded map
 * into the expected outcome, and PrintTo words a node for a failed comparison.
 */
#include "support/Snapshot.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

[[noreturn]] void failed(const std::string& what)
{
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

std::string contentAt(int folder, const std::string& name)
{
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    // A file the user may not read is a state to record, not an error: the marker compares equal
    // in both snapshots.
    if (fd < 0)
        return "<unreadable>";
    std::string content;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return content;
}

Node nodeAt(int folder, const std::string& name)
{
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        failed("fstatat " + name);
    Node node;
    node.type = status.st_mode & S_IFMT;
    node.permissions = status.st_mode & 07777;
    node.inode = status.st_ino;
    node.links = status.st_nlink;
    // A folder's own size depends on the file system and may change with its entries, so sizes
    // other than those of files and links are recorded as zero.
    node.size = S_ISREG(status.st_mode) || S_ISLNK(status.st_mode) ? status.st_size : 0;
    node.device = status.st_rdev;
    if (S_ISREG(status.st_mode))
        node.content = contentAt(folder, name);
    if (S_ISLNK(status.st_mode)) {
        char target[4096];
        const ssize_t length = ::readlinkat(folder, name.c_str(), target, sizeof target);
        if (length < 0)
            failed("readlinkat " + name);
        // readlinkat adds no terminating null; the length alone bounds the target.
        node.target.assign(target, static_cast<std::size_t>(length));
    }
    return node;
}

// Takes over `fd`, an open folder.
void walk(int fd, const std::string& relative, Snapshot& into)
{
    // On success the stream owns `fd` and closedir closes it; on failure it is still ours to
    // close.
    DIR* folder = ::fdopendir(fd);
    if (folder == nullptr) {
        ::close(fd);
        failed("fdopendir " + relative);
    }
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // At the top `relative` is empty, so "a" stays "a"; its entry "b" becomes "a/b".
        const std::string inside = relative.empty() ? name : relative + '/' + name;
        const Node node = nodeAt(::dirfd(folder), name);
        into[inside] = node;
        if (S_ISDIR(node.type)) {
            const int child = ::openat(::dirfd(folder), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0)
                failed("openat " + inside);
            // The child call takes the descriptor over. This folder stays open meanwhile, so a
            // tree holds one descriptor open for each level of depth.
            walk(child, inside, into);
        }
    }
    ::closedir(folder);
}

}  // namespace

void PrintTo(const Node& node, std::ostream* out)
{
    const char* kind = S_ISREG(node.type)    ? "file"
                       : S_ISDIR(node.type)  ? "folder"
                       : S_ISLNK(node.type)  ? "link"
                       : S_ISFIFO(node.type) ? "fifo"
                       : S_ISSOCK(node.type) ? "socket"
                       : S_ISCHR(node.type)  ? "char device"
                                             : "other";
    *out << kind << " mode " << std::oct << node.permissions << std::dec << " inode " << node.inode << " links "
         << node.links << " size " << node.size;
    if (S_ISREG(node.type))
        *out << " content \"" << node.content << '"';
    if (S_ISLNK(node.type))
        *out << " -> " << node.target;
    if (S_ISCHR(node.type))
        *out << " device " << major(node.device) << ',' << minor(node.device);
}

Snapshot snapshot(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        failed("open " + folder.toStdString());
    Snapshot result;
    walk(fd, "", result);
    return result;
}

void expectCut(Snapshot& expected, const std::string& name)
{
    // `at` throws for a name not in the snapshot, so a misspelt name fails instead of adding a
    // node. Inode, links and permissions stay, as a truncation leaves them.
    Node& node = expected.at(name);
    node.size = 0;
    node.content.clear();
}
