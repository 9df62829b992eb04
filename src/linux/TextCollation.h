#pragma once

#include "platform/Native.h"

#include <array>
#include <clocale>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct UCollator;

// The list's comparison in one collation locale, named as setlocale names
// it: plain bytes for C and POSIX, the Unicode collation of the language
// (through ICU) for a UTF-8 locale, the C library's strcoll where ICU cannot
// serve: a locale in another character set, or a collation whose comparison
// ICU does not keep consistent with its own sort keys.
class TextCollation {
public:
    explicit TextCollation(std::string localeName);
    ~TextCollation();
    TextCollation(const TextCollation&) = delete;
    TextCollation& operator=(const TextCollation&) = delete;

    // The collation of LC_COLLATE as it stands now. Opening one costs far
    // more than a comparison, so each thread keeps the last one it opened
    // and opens another only when the locale has changed since.
    static const TextCollation& current();

    const std::string& localeName() const { return localeName_; }

    // <0, 0 or >0 like strcmp, and 0 only for identical texts: where the
    // language sees no difference, the bytes decide, so distinct paths never
    // tie and bytes that are not UTF-8 still have one place.
    int compare(const char* left, const char* right) const;

    // The first bytes of the text's sort key as a number: two texts whose
    // numbers differ compare as their numbers do; equal numbers tell nothing.
    std::uint64_t keyPrefix(const char* text) const;

    // Puts `rows` in compare's order, equal texts by row, asking `goOn`
    // every few comparisons; false, with `rows` in no particular order,
    // once it said no.
    bool sort(std::vector<platform::native::ListRowText>& rows, const std::function<bool()>& goOn) const;

private:
    enum class Kind { Bytes, Unicode, CLibrary };
    struct CloseCollator {
        void operator()(UCollator* collator) const;
    };

    int compareUnicode(const char* left, const char* right) const;
    // The first-level ranks of the text's first eight characters, zeros
    // after an end that comes sooner: where two texts' numbers differ, they
    // compare as their numbers do. False for a text that does not begin with
    // eight printable ASCII characters or end among them, or whose ninth
    // character is not ASCII.
    bool asciiKey(const char* text, std::uint64_t& key) const;

    std::string localeName_;
    Kind kind_ = Kind::Bytes;
    std::unique_ptr<UCollator, CloseCollator> collator_;
    locale_t cLibrary_{};
    // Whether texts that share every byte up to a '/' compare as what
    // follows that '/' does, so a shared folder need not be read again.
    bool cutsAfterSlash_ = true;
    std::array<std::uint8_t, 128> asciiRanks_{};
    bool ranksAscii_ = false;
};
