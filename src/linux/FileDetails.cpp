#include "FileDetails.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QMimeDatabase>

#include <sys/stat.h>

namespace {

// As the desktop's file manager shows sizes: kilobytes of 1000 bytes with one
// decimal, "1.5 kB", "0 bytes".
constexpr int sizeDecimals = 1;
constexpr QLocale::DataSizeFormats sizeFormat = QLocale::DataSizeSIFormat;

}  // namespace

FileDetails::FileDetails(const std::string& path, Kind kind, long long size, long long modifiedMs)
    : path_(path), kind_(kind), size_(size), modifiedMs_(modifiedMs)
{
}

std::optional<FileDetails> FileDetails::read(const std::string& path)
{
    struct stat status {};
    // A failure is the answer itself here: the entry is not there to describe
    // (the erase run reports why when it reaches it).
    if (::lstat(path.c_str(), &status) != 0)
        return std::nullopt;
    Kind kind = Kind::File;
    if (S_ISLNK(status.st_mode))
        kind = Kind::Link;
    else if (S_ISDIR(status.st_mode))
        kind = Kind::Folder;
    else if (S_ISFIFO(status.st_mode))
        kind = Kind::Pipe;
    else if (S_ISSOCK(status.st_mode))
        kind = Kind::Socket;
    else if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        kind = Kind::Device;
    const long long modifiedMs =
        static_cast<long long>(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1'000'000;
    return FileDetails(path, kind, static_cast<long long>(status.st_size), modifiedMs);
}

QString FileDetails::size() const
{
    if (kind_ != Kind::File)
        return {};
    return QLocale().formattedDataSize(size_, sizeDecimals, sizeFormat);
}

QString FileDetails::type() const
{
    switch (kind_) {
    case Kind::File: {
        const QString name = QFile::decodeName(QByteArray::fromRawData(path_.data(), static_cast<qsizetype>(path_.size())));
        // By name only: reading the content of every drawn row would cost
        // far more than a frame, and of a file about to be erased.
        return QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).comment();
    }
    case Kind::Link:
        return QCoreApplication::translate("FileDetails", "Link");
    case Kind::Folder:
        return QCoreApplication::translate("FileDetails", "Folder");
    case Kind::Pipe:
        return QCoreApplication::translate("FileDetails", "Pipe");
    case Kind::Socket:
        return QCoreApplication::translate("FileDetails", "Socket");
    case Kind::Device:
        return QCoreApplication::translate("FileDetails", "Device");
    }
    return {};
}

QString FileDetails::date() const
{
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(modifiedMs_), QLocale::ShortFormat);
}
