#include "platform/Native.h"

#include <windows.h>

#include <system_error>

namespace platform::native {

void raiseLastSystemError(const char* call)
{
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), call);
}

}  // namespace platform::native
