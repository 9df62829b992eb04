#include "platform/Native.h"

#include "Utf16.h"

#include <windows.h>
#include <shellapi.h>

#include <memory>

namespace platform::native {

namespace {

struct LocalMemoryRelease {
    void operator()(LPWSTR* memory) const { LocalFree(memory); }
};

}  // namespace

std::vector<std::string> commandLineArguments(int, char*[])
{
    // The C runtime's arguments are in the ANSI code page, which has no
    // room for most of the world's names: the wide command line has them whole.
    int count = 0;
    const std::unique_ptr<LPWSTR, LocalMemoryRelease> wide(CommandLineToArgvW(GetCommandLineW(), &count));
    if (wide == nullptr)
        raiseLastSystemError("CommandLineToArgvW");
    std::vector<std::string> arguments;
    for (int argument = 1; argument < count; ++argument)
        arguments.push_back(narrow(wide.get()[argument]));
    return arguments;
}

}  // namespace platform::native
