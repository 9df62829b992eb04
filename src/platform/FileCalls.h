#pragma once

#include <QByteArray>

#include <functional>

namespace platform {

// An open descriptor of a file being erased. close() reports failure; a handle
// dropped by an exception is closed quietly so no descriptor leaks.
class FileHandle {
public:
    FileHandle(int fd, QByteArray path);
    FileHandle(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle& operator=(FileHandle&&) = delete;
    ~FileHandle();

    void close();

private:
    int fd_;
    QByteArray path_;
};

// Opens the regular file at `path` and cuts it to length zero; a missing file
// whose folder exists is created empty. Refuses, before touching a byte,
// symbolic links, anything that is not a regular file, and files whose mode
// grants write to nobody (even to root). Never blocks, and never opens a
// device, FIFO or socket for real.
FileHandle openForTruncating(const QByteArray& path);

// Removes the name `path`; never follows a link in its last component.
void deleteFile(const QByteArray& path);

// Lets tests make any single call fail: the hook runs before each call and
// throws to make it fail. Empty by default.
enum class FileCall { Open, Close, Delete };
using FileCallHook = std::function<void(FileCall, const QByteArray& path)>;
void setFileCallHook(FileCallHook hook);

}  // namespace platform
