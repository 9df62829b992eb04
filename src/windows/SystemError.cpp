#include "SystemError.h"

#include "platform/Native.h"

#include <system_error>

namespace platform::native {

void raiseSystemError(DWORD code, const char* call)
{
    throw std::system_error(static_cast<int>(code), std::system_category(), call);
}

void raiseLastSystemError(const char* call)
{
    raiseSystemError(GetLastError(), call);
}

}  // namespace platform::native
