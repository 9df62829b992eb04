#pragma once

#include "platform/Native.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// How many leading bytes every text of `rows` shares, cut back to just after
// one of `separators`: the folder a pass of the chooser usually comes from,
// which sorting the pass need not read again. 0 for no rows. `goOn` is asked
// every few rows; nullopt once it says no.
std::optional<std::size_t> sharedFolderLength(const std::vector<platform::native::ListRowText>& rows,
                                              std::string_view separators, const std::function<bool()>& goOn);
