#include "platform/Collation.h"

#include <cstring>

namespace platform {

int compareListText(const char* left, const char* right)
{
    // The toolkit sets the C library's locale from the environment at start-up.
    return std::strcoll(left, right);
}

}  // namespace platform
