#pragma once

#include <optional>
#include <string>
#include <vector>

// Which of the `available` catalogues (named "de", "pt_BR", "zh_CN") serves a
// user who prefers the languages in `preferred`, most wanted first, each as a
// system spells it ("fr_CA.UTF-8", "fr-CA", "zh-Hans-CN", "C"). A regional
// variant falls back to its language ("fr_CA" takes "fr"), and a language
// whose only catalogue is another region's takes that one ("pt_PT" takes
// "pt_BR"). Chinese goes by its script: Traditional ("zh-Hant", and
// "zh_TW", "zh_HK", "zh_MO") takes "zh_TW", Simplified (any other) "zh_CN",
// while both are there. English, C and POSIX are a choice too: of no
// catalogue. None either when no preferred language has one.
std::optional<std::string> chooseCatalogue(const std::vector<std::string>& preferred,
                                           const std::vector<std::string>& available);
