/*
 * Moves a path that starts with a slash onto drive Z: with backslashes, so /src/a.txt becomes
 * Z:\src\a.txt, and only widens the rest.
 */
#include "BuiltFile.h"

#include "Utf16.h"

#include <algorithm>

std::wstring builtFile(const std::string& path)
{
    if (path.empty() || path.front() != '/')
        return widen(path);
    std::wstring onDriveZ = L"Z:" + widen(path);
    std::replace(onDriveZ.begin(), onDriveZ.end(), L'/', L'\\');
    return onDriveZ;
}
