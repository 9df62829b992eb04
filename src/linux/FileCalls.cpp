#include "Descriptor.h"
#include "platform/Native.h"
#include "platform/Refusal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace platform::native {

namespace {

[[noreturn]] void raise(int code, const char* call)
{
    throw std::system_error(code, std::generic_category(), call);
}

struct Refused {
    int code;  // 0 when the name may be cut
    TextToTranslate words;
};

// Why an existing name may not be cut, in the system's code and the
// program's words.
Refused refusal(const struct stat& status)
{
    if (S_ISLNK(status.st_mode))
        return {ELOOP, refused::symbolicLink};
    if (S_ISDIR(status.st_mode))
        return {EISDIR, refused::folder};
    if (S_ISFIFO(status.st_mode))
        return {EINVAL, TextToTranslate("Refusal", "is a pipe (FIFO); only plain files are erased")};
    if (S_ISSOCK(status.st_mode))
        return {EINVAL, TextToTranslate("Refusal", "is a socket; only plain files are erased")};
    if (!S_ISREG(status.st_mode))
        return {EINVAL, TextToTranslate("Refusal", "is a device; only plain files are erased")};
    // Like a read-only attribute, a mode that grants write to nobody binds root too.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return {EACCES, refused::readOnly};
    return {0, {nullptr, nullptr}};
}

FileId createEmpty(const std::string& path)
{
    // O_EXCL: if something appeared at the name meanwhile, it is not ours to cut.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        raiseLastSystemError("open");
    return fd;
}

}  // namespace

FileId openForTruncating(const std::string& path)
{
    // O_PATH inspects the name itself (a link stays a link) without opening
    // the file, so a device or FIFO sees no open at all.
    const int probe = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (probe < 0) {
        if (errno != ENOENT)
            raiseLastSystemError("open");
        return createEmpty(path);
    }
    const Descriptor inspected(probe);
    struct stat status {};
    if (::fstat(inspected.get(), &status) != 0)
        raiseLastSystemError("fstat");
    if (const Refused why = refusal(status); why.code != 0)
        throw Refusal(std::error_code(why.code, std::generic_category()), why.words, "open");

    // Reopening through the descriptor reaches the very file inspected above,
    // even if the name was swapped for something else in between.
    const std::string reopen = "/proc/self/fd/" + std::to_string(inspected.get());
    const int fd = ::open(reopen.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        raiseLastSystemError("open");
    if (::ftruncate(fd, 0) != 0) {
        const int error = errno;
        ::close(fd);
        raise(error, "ftruncate");
    }
    return fd;
}

void closeFile(FileId file)
{
    if (::close(static_cast<int>(file)) != 0)
        raiseLastSystemError("close");
}

void closeFileQuietly(FileId file) noexcept
{
    ::close(static_cast<int>(file));
}

void deleteFile(const std::string& path)
{
    if (::unlink(path.c_str()) != 0)
        raiseLastSystemError("unlink");
}

bool isChoosableFile(const std::string& path)
{
    // Through a link: a link to nothing names nothing.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return false;
    if (!S_ISDIR(status.st_mode))
        return true;
    // A link to a folder is not walked: it is listed as the link it is.
    struct stat itself {};
    return ::lstat(path.c_str(), &itself) == 0 && S_ISLNK(itself.st_mode);
}

}  // namespace platform::native
