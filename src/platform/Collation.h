#pragma once

namespace platform {

// Orders the file list: a case-sensitive comparison in the user's collation
// locale (plain byte order in the C locale) of two NUL-terminated texts.
// <0, 0 or >0 like strcmp.
int compareListText(const char* left, const char* right);

}  // namespace platform
