#pragma once

#include "FileDetails.h"
#include "Utf16.h"

#include <ostream>

// A row's details in a failure message, readable whatever the locale.
inline void PrintTo(const FileDetails& details, std::ostream* out)
{
    *out << "{size \"" << narrow(details.size) << "\", type \"" << narrow(details.type) << "\", date \""
         << narrow(details.date) << "\"}";
}
