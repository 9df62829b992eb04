/*
 * Makes real files, folders, links, FIFOs, sockets and device nodes inside a QTemporaryDir, and
 * throws when a step of the setup fails, so a test does not go on with half of it. Names are
 * joined to the folder's path as raw bytes, and the makers return the full path. The destructor
 * empties the tree by descriptor before the QTemporaryDir member does its own clean-up.
 */
#include "support/TempTree.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

void require(bool done, const std::string& what, const QByteArray& path)
{
    if (!done)
        throw std::runtime_error(what + ' ' + path.toStdString() + ": " + std::strerror(errno));
}

// Best effort, through descriptors only: what cannot be removed stays for the
// temporary folder's own clean-up to try.
void removeUnder(int parent, const char* name)
{
    // A plain unlink removes whatever is not a folder. Linux answers EISDIR for a folder, and only
    // that answer leads on to the descent below; after any other error the name is left.
    if (::unlinkat(parent, name, 0) == 0 || errno != EISDIR)
        return;
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    // A case may leave a folder without write permission.
    ::fchmod(folder, 0700);
    DIR* listing = ::fdopendir(folder);
    if (listing == nullptr) {
        ::close(folder);
        return;
    }
    // The names are gathered before anything is removed, because readdir may or may not return
    // entries that change while the listing is being read.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    // Each call passes one name relative to an open folder, so the length of the whole path never
    // matters. The listing must stay open until the loop ends, as its descriptor is the parent.
    for (const std::string& each : names)
        removeUnder(::dirfd(listing), each.c_str());
    ::closedir(listing);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

}  // namespace

TempTree::TempTree()
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

TempTree::~TempTree()
{
    removeUnder(AT_FDCWD, QFile::encodeName(dir_.path()).constData());
}

QByteArray TempTree::path(const QByteArray& name) const
{
    return QFile::encodeName(dir_.path()) + '/' + name;
}

QByteArray TempTree::write(const QByteArray& name, const QByteArray& content, mode_t mode) const
{
    const QByteArray full = path(name);
    ::unlink(full.constData());
    // The old name was unlinked first, so the file is a new one and other hard links to the old
    // file keep their content. O_EXCL fails if something still stands there. The mode 0600 lets
    // the content be written even when the wanted mode forbids writing.
    const int fd = ::open(full.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot create " + full.toStdString());
    const bool written = ::write(fd, content.constData(), static_cast<size_t>(content.size())) == content.size();
    // Set on the open file, the mode is exact: the umask does not apply to fchmod.
    const bool modeSet = ::fchmod(fd, mode) == 0;
    ::close(fd);
    if (!written || !modeSet)
        throw std::runtime_error("cannot fill " + full.toStdString());
    return full;
}

std::optional<QByteArray> TempTree::read(const QByteArray& name) const
{
    const QByteArray full = path(name);
    struct stat status {};
    // A folder, FIFO or link counts as no file. A regular file that cannot be opened throws
    // instead, so it is not mistaken for a missing one.
    if (::lstat(full.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    QFile file(QFile::decodeName(full));
    // Root reads a file whose mode grants nothing; others may not.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + full.toStdString());
    return file.readAll();
}

bool TempTree::exists(const QByteArray& name) const
{
    struct stat status {};
    return ::lstat(path(name).constData(), &status) == 0;
}

QByteArray TempTree::folder(const QByteArray& name, mode_t mode) const
{
    const QByteArray full = path(name);
    // mkdir filters the mode through the umask; chmod then sets it as asked.
    require(::mkdir(full.constData(), mode) == 0 && ::chmod(full.constData(), mode) == 0, "mkdir", full);
    return full;
}

QByteArray TempTree::symlink(const QByteArray& name, const QByteArray& target) const
{
    const QByteArray full = path(name);
    // The target is stored as given, not placed under the folder, so it may be relative or
    // dangling; hardLink, in contrast, looks for `existing` inside the folder.
    require(::symlink(target.constData(), full.constData()) == 0, "symlink", full);
    return full;
}

QByteArray TempTree::hardLink(const QByteArray& name, const QByteArray& existing) const
{
    const QByteArray full = path(name);
    require(::link(path(existing).constData(), full.constData()) == 0, "link", full);
    return full;
}

QByteArray TempTree::fifo(const QByteArray& name) const
{
    const QByteArray full = path(name);
    require(::mkfifo(full.constData(), 0666) == 0, "mkfifo", full);
    return full;
}

QByteArray TempTree::socket(const QByteArray& name) const
{
    const QByteArray full = path(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An equal length is refused too, which leaves at least one zero byte of the cleared address
    // to end the path.
    if (static_cast<std::size_t>(full.size()) >= sizeof address.sun_path)
        throw std::runtime_error("socket path too long: " + full.toStdString());
    std::memcpy(address.sun_path, full.constData(), static_cast<std::size_t>(full.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    require(fd >= 0, "socket", full);
    // Binding creates the name in the file system, and it stays there after the descriptor is
    // closed.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    require(bound, "bind", full);
    return full;
}

std::optional<QByteArray> TempTree::device(const QByteArray& name) const
{
    const QByteArray full = path(name);
    if (::mknod(full.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return full;
    // EPERM is the system's refusal to an ordinary user and gives nullopt; any other error throws.
    require(errno == EPERM, "mknod", full);
    return std::nullopt;
}
