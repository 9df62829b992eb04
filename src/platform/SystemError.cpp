/*
 * Throws error numbers as std::system_error in the generic category, whose values are errno's.
 */
#include "platform/SystemError.h"

#include <cerrno>

namespace platform {

void raiseSystemError(int code, const char* call)
{
    throw std::system_error(code, std::generic_category(), call);
}

void raiseLastSystemError(const char* call)
{
    raiseSystemError(errno, call);
}

}  // namespace platform
