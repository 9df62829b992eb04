#include "platform/Native.h"

namespace platform::native {

// File managers start the program once with every selected file.
bool offerFilesToOpenWindow(const std::vector<std::string>&)
{
    return false;
}

}  // namespace platform::native
