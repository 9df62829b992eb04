#include "support/TempTree.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

TempTree::TempTree()
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QByteArray TempTree::path(const QByteArray& name) const
{
    return QFile::encodeName(dir_.path()) + '/' + name;
}

QByteArray TempTree::write(const QByteArray& name, const QByteArray& content, mode_t mode) const
{
    const QByteArray full = path(name);
    ::unlink(full.constData());
    const int fd = ::open(full.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot create " + full.toStdString());
    const bool written = ::write(fd, content.constData(), static_cast<size_t>(content.size())) == content.size();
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
