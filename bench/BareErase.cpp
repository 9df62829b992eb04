/*
 * Cuts each file to zero length twice and unlinks it, or counts it as refused when its mode grants
 * write to nobody. A failed system call throws out of the loop and leaves the later paths
 * untouched.
 */
#include "BareErase.h"

#include "platform/Native.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

// False when the file is refused.
bool cutToZero(const char* path)
{
    const int probe = ::open(path, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (probe < 0)
        platform::native::raiseLastSystemError("open");
    struct stat status {};
    if (::fstat(probe, &status) != 0)
        platform::native::raiseLastSystemError("fstat");
    // The mode bits decide, not a failed open, because root could open a 0444 file for writing.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        ::close(probe);
        return false;
    }
    char reopen[32];
    std::snprintf(reopen, sizeof reopen, "/proc/self/fd/%d", probe);
    // Going through the probe's descriptor reaches the inode that was checked, even if the path
    // has been renamed or replaced since.
    const int fd = ::open(reopen, O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        platform::native::raiseLastSystemError("open");
    if (::ftruncate(fd, 0) != 0)
        platform::native::raiseLastSystemError("ftruncate");
    if (::close(probe) != 0)
        platform::native::raiseLastSystemError("close");
    if (::close(fd) != 0)
        platform::native::raiseLastSystemError("close");
    return true;
}

}  // namespace

int eraseBare(const QList<QByteArray>& paths)
{
    int refused = 0;
    for (const QByteArray& path : paths) {
        if (!cutToZero(path.constData())) {
            ++refused;
            continue;
        }
        cutToZero(path.constData());
        if (::unlink(path.constData()) != 0)
            platform::native::raiseLastSystemError("unlink");
    }
    return refused;
}
