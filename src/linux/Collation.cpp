#include "platform/Native.h"

#include <cstring>

namespace platform::native {

int compareListText(const char* left, const char* right)
{
    // The toolkit sets the C library's locale from the environment at start-up.
    return std::strcoll(left, right);
}

}  // namespace platform::native
