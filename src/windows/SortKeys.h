#pragma once

#include <windows.h>

#include <array>
#include <compare>
#include <cstdint>

// The first bytes of a text's sort key in one locale, the key that
// LCMapStringW builds for the comparison lstrcmpW makes there. Where two
// texts' prefixes differ, the texts compare as their prefixes do; equal
// prefixes tell nothing.
struct SortKeyPrefix {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    auto operator<=>(const SortKeyPrefix&) const = default;
};

class SortKeys {
public:
    explicit SortKeys(LCID locale);

    // The keys of the locale lstrcmpW compares in now. Learning a locale's
    // weights costs thousands of calls, so each thread keeps the last one.
    static const SortKeys& current();

    LCID locale() const { return locale_; }

    // `text` is NUL-terminated.
    SortKeyPrefix prefixOf(const wchar_t* text) const;
    // The same of a UTF-8 text, converted only where the table cannot tell.
    SortKeyPrefix prefixOf(const char* text) const;

    // Whether a text may be cut just before `text`: true unless its first
    // character weighs nothing on its own and so belongs with what precedes
    // it, as a combining accent does.
    bool startsAnElement(const wchar_t* text) const;

private:
    // The prefix put together from the weights of the text's first
    // characters, without asking the system: false where the table cannot
    // tell (a character outside printable ASCII among them, or a text too
    // short for the prefix to hold first-level weights alone).
    template <class Char>
    bool prefixFromTable(const Char* text, SortKeyPrefix& prefix) const;

    LCID locale_;
    // Each printable ASCII character's first-level weight, two bytes, or 0
    // for one that has none there (the hyphen and the apostrophe, which the
    // comparison weighs apart from other characters).
    std::array<std::uint16_t, 128> weights_{};
    bool weighsAscii_ = false;
};
