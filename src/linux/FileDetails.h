#pragma once

#include <QString>

#include <optional>
#include <string>

// What the list shows of a file beside its name: read from the file system
// each time it is asked for, never following a link, so a file that changed or
// vanished since it was added shows what is there now.
class FileDetails {
public:
    // The entry at `path` as it stands now; nothing when no entry can be read
    // there (gone, or in a folder the user may not look into).
    static std::optional<FileDetails> read(const std::string& path);

    // The size in the locale's file-manager units; blank for anything but a
    // plain file, whose size says nothing about what an erase would destroy.
    QString size() const;
    // A plain file's type as the shared MIME database names it from the file
    // name; anything else says what it is, as the erase will refuse it.
    QString type() const;
    // The last modification, in the locale's short date and time.
    QString date() const;

private:
    enum class Kind { File, Link, Folder, Pipe, Socket, Device };

    FileDetails(const std::string& path, Kind kind, long long size, long long modifiedMs);

    std::string path_;
    Kind kind_;
    long long size_;
    long long modifiedMs_;
};
