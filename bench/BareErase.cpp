#include "BareErase.h"

#include "platform/Native.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

void cutToZero(const char* path)
{
    const int probe = ::open(path, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (probe < 0)
        platform::native::raiseLastSystemError("open");
    struct stat status {};
    if (::fstat(probe, &status) != 0)
        platform::native::raiseLastSystemError("fstat");
    char reopen[32];
    std::snprintf(reopen, sizeof reopen, "/proc/self/fd/%d", probe);
    const int fd = ::open(reopen, O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        platform::native::raiseLastSystemError("open");
    if (::ftruncate(fd, 0) != 0)
        platform::native::raiseLastSystemError("ftruncate");
    if (::close(probe) != 0)
        platform::native::raiseLastSystemError("close");
    if (::close(fd) != 0)
        platform::native::raiseLastSystemError("close");
}

}  // namespace

void eraseBare(const QList<QByteArray>& paths)
{
    for (const QByteArray& path : paths) {
        cutToZero(path.constData());
        cutToZero(path.constData());
        if (::unlink(path.constData()) != 0)
            platform::native::raiseLastSystemError("unlink");
    }
}
