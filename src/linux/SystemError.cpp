#include "platform/Native.h"

#include <cerrno>
#include <system_error>

namespace platform::native {

std::string systemErrorText(const std::error_code& code)
{
    // strerror's text, in the language the locale set at start-up.
    return code.message();
}

void raiseLastSystemError(const char* call)
{
    throw std::system_error(errno, std::generic_category(), call);
}

}  // namespace platform::native
