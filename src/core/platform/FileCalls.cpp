/*
 * Runs the installed hook ahead of the native open, close and delete, so a throw from it prevents
 * the call, while open_ tracks which handle must still close the file.
 */
#include "platform/FileCalls.h"

#include <utility>

namespace platform {

namespace {

FileCallHook& fileCallHook()
{
    static FileCallHook hook;
    return hook;
}

void announce(FileCall call, const std::string& path)
{
    if (const FileCallHook& hook = fileCallHook())
        hook(call, path);
}

}  // namespace

FileHandle::FileHandle(native::FileId file, std::string path) : file_(file), path_(std::move(path)) {}

// The source gives up its open_ flag, so only one destructor closes the file.
FileHandle::FileHandle(FileHandle&& other) noexcept
    : file_(other.file_), open_(std::exchange(other.open_, false)), path_(std::move(other.path_))
{
}

FileHandle::~FileHandle()
{
    if (open_)
        native::closeFileQuietly(file_);
}

void FileHandle::close()
{
    announce(FileCall::Close, path_);
    // Cleared after the hook, whose throw leaves the closing to the destructor, but before
    // closeFile, so a failed close is not repeated.
    open_ = false;
    native::closeFile(file_);
}

FileHandle openForTruncating(const std::string& path)
{
    announce(FileCall::Open, path);
    return FileHandle(native::openForTruncating(path), path);
}

void deleteFile(const std::string& path)
{
    announce(FileCall::Delete, path);
    native::deleteFile(path);
}

void setFileCallHook(FileCallHook hook)
{
    fileCallHook() = std::move(hook);
}

}  // namespace platform
