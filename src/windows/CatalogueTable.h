#pragma once

#include <array>
#include <span>
#include <string_view>

// The shape of the catalogues tools/ui2win/ts2win.py generates from
// translations/*.ts: the program carries them as data, so a translation needs
// nothing beside the executable.

// Qt's plural rules, which choose among a counted text's forms exactly as
// lrelease numbers them for the Linux build.
enum class PluralRule {
    One,      // one form for every count (Japanese, Chinese, Turkish, Persian)
    English,  // 1; the rest
    French,   // 0 and 1; the rest
    Russian,  // 1, 21, 31...; 2-4, 22-24...; the rest (11-14 among them)
    Polish,   // 1; 2-4, 22-24...; the rest
    Arabic,   // 0; 1; 2; 3-10, 103-110...; 11-99, 111-199...; the rest (100-102, 200-202...)
};

struct CatalogueMessage {
    std::string_view context;
    std::string_view source;
    std::string_view disambiguation;    // "" for none
    std::array<std::string_view, 6> forms;  // UTF-8; only the first for a text not counted
};

struct Catalogue {
    std::string_view name;  // "de", "pt_BR"
    PluralRule rule;
    std::span<const CatalogueMessage> messages;  // ordered by context, source, disambiguation
};

// Which of the forms `rule` uses for `count`.
int pluralForm(PluralRule rule, int count);

// The catalogue's message for the key, nullptr when it has none.
const CatalogueMessage* findMessage(const Catalogue& catalogue, std::string_view context, std::string_view source,
                                    std::string_view disambiguation);

// The catalogue's text for the key, in the form `count` takes when it is not
// negative, "%n" left in; empty when it has none.
std::string_view catalogueForm(const Catalogue& catalogue, std::string_view context, std::string_view source,
                               std::string_view disambiguation, int count);
