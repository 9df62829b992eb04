#include "platform/Native.h"

namespace platform::native {

std::vector<std::string> preferredLanguages()
{
    return {};
}

std::vector<std::string> catalogueNames()
{
    return {};
}

void loadCatalogue(const std::string&) {}

std::string catalogueText(const char*, const char*, const char*, int)
{
    return {};
}

}  // namespace platform::native
