#pragma once

#include <exception>
#include <string>

// Why a step of the erase run failed, in UTF-8 for the user to read: the
// program's own words where it refused the file itself, the system's text
// for its error code in the user's language, and otherwise what the failure
// says of itself.
std::string failureReason(const std::exception& failure);
