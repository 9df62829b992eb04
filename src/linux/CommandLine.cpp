#include "platform/Native.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace platform::native {

std::vector<std::string> commandLineArguments(int count, char* arguments[])
{
    // A program may be started with no name at all.
    if (count < 1)
        return {};
    // The system's own bytes: a name need not be UTF-8, nor printable.
    return {arguments + 1, arguments + count};
}

std::string completePath(const std::string& path)
{
    if (path.empty() || path.front() == '/')
        return path;
    const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
    // The current folder was removed: nothing can be named relative to it any
    // more, and the name, left as it is, names no file.
    if (folder == nullptr)
        return path;
    std::string full = folder.get();
    if (full.back() != '/')
        full += '/';
    return full + path;
}

}  // namespace platform::native
