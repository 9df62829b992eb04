#include "TextCollation.h"
#include "platform/Native.h"

namespace platform::native {

// The toolkit sets the C library's locale from the environment at start-up;
// the collation follows LC_COLLATE wherever it is set since.

int compareListText(const char* left, const char* right)
{
    return TextCollation::current().compare(left, right);
}

bool sortListRows(std::vector<ListRowText>& rows, const std::function<bool()>& goOn)
{
    return TextCollation::current().sort(rows, goOn);
}

}  // namespace platform::native
