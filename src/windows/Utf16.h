#pragma once

#include <string>
#include <string_view>

// The program speaks UTF-8; Windows speaks UTF-16. These are the only
// crossings, made at the calls that need them.
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);
