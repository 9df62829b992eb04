#pragma once

#include <string>
#include <string_view>

// The one form in which the file calls name a file.
namespace platform::native {

// Whether `path` can name anything at all: not empty, and no NUL inside,
// which would silently cut the name short.
bool isWellFormedName(std::string_view path);

// The \\?\ form of `path` as GetFullPathNameW resolves it (slashes, "." and
// "..", a relative start, trailing dots and spaces, DOS device names): it
// reaches the very file the plain call would, at any length. Empty when the
// name leads to a device, a pipe or a mailslot rather than to a file on a
// volume. A name that is not well formed raises ERROR_INVALID_NAME as from
// `call`.
std::wstring volumePath(const std::string& path, const char* call);

// The same for a call about to be made on the file: a device is refused with
// ERROR_NOT_SUPPORTED as from `call`, before anything opens it.
std::wstring systemPath(const std::string& path, const char* call);

}  // namespace platform::native
