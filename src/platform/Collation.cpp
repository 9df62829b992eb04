#include "platform/Collation.h"

#include <cstring>

namespace platform {

int compareListText(const QByteArray& left, const QByteArray& right)
{
    // The toolkit sets the C library's locale from the environment at start-up.
    return std::strcoll(left.constData(), right.constData());
}

}  // namespace platform
