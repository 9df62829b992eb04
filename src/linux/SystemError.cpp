#include "platform/Native.h"

#include <cerrno>
#include <system_error>

namespace platform::native {

void raiseLastSystemError(const char* call)
{
    throw std::system_error(errno, std::generic_category(), call);
}

}  // namespace platform::native
