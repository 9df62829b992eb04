#pragma once

#include <string>
#include <vector>

// `paths` in the user's locale, sorted as a program that knows no better
// sorts many texts with the system's own comparison: each path turned to
// UTF-16 and given its LCMapStringEx sort key once, the keys compared as
// bytes, paths with equal keys in the order they came. The order lstrcmpW
// gives them one pair at a time, the list's.
std::vector<std::string> sortedInUserLocale(std::vector<std::string> paths);
