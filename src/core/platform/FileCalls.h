#pragma once

#include "platform/Native.h"

#include <functional>
#include <string>

namespace platform {

// An open file being erased. close() reports failure; a handle dropped by an
// exception is closed quietly so nothing leaks.
class FileHandle {
public:
    FileHandle(native::FileId file, std::string path);
    FileHandle(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle& operator=(FileHandle&&) = delete;
    ~FileHandle();

    void close();

private:
    native::FileId file_;
    bool open_ = true;
    std::string path_;
};

// Opens the plain file at `path` and cuts it to length zero; a missing file
// whose folder exists is created empty. Refuses, before a byte is cut, links,
// folders and anything else that is not a disk file, and read-only files.
FileHandle openForTruncating(const std::string& path);

// Removes the name `path`; never follows a link in its last component.
void deleteFile(const std::string& path);

// Lets tests make any single call fail: the hook runs before each call and
// throws to make it fail. Empty by default.
enum class FileCall { Open, Close, Delete };
using FileCallHook = std::function<void(FileCall, const std::string& path)>;
void setFileCallHook(FileCallHook hook);

}  // namespace platform
