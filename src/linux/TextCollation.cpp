#include "TextCollation.h"

#include "SharedFolder.h"
#include "SlicedSort.h"

#include <unicode/ucol.h>
#include <unicode/uiter.h>
#include <unicode/uset.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

namespace {

class IcuErrorCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "ICU"; }
    std::string message(int code) const override { return u_errorName(static_cast<UErrorCode>(code)); }
};

const std::error_category& icuCategory()
{
    static const IcuErrorCategory category;
    return category;
}

// Warnings, such as a locale that falls back to its language, are not failures.
void checkIcu(UErrorCode status, const char* call)
{
    if (U_FAILURE(status))
        throw std::system_error(status, icuCategory(), call);
}

struct CloseSet {
    void operator()(USet* set) const { uset_close(set); }
};
using UniqueSet = std::unique_ptr<USet, CloseSet>;

// A locale name as setlocale gives it: language[_territory][.codeset][@modifier].
struct PosixLocale {
    std::string language;
    std::string territory;
    std::string codeset;
    std::string modifier;
};

PosixLocale parsePosixLocale(const std::string& name)
{
    PosixLocale parts;
    std::string* field = &parts.language;
    for (const char c : name) {
        if (c == '_' && field == &parts.language)
            field = &parts.territory;
        else if (c == '.' && field != &parts.modifier && field != &parts.codeset)
            field = &parts.codeset;
        else if (c == '@' && field != &parts.modifier)
            field = &parts.modifier;
        else
            field->push_back(c);
    }
    return parts;
}

bool isUtf8(const std::string& codeset)
{
    std::string squeezed;
    for (const char c : codeset) {
        if (c != '-' && c != '_')
            squeezed.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return squeezed == "utf8";
}

// The C library writes a script as a modifier (sr_RS@latin); ICU as a subtag.
std::string icuLocaleId(const PosixLocale& locale)
{
    static constexpr std::pair<const char*, const char*> scripts[] = {
        {"latin", "Latn"}, {"cyrillic", "Cyrl"}, {"devanagari", "Deva"}};
    std::string id = locale.language;
    for (const auto& [modifier, script] : scripts) {
        if (locale.modifier == modifier)
            id.append("_").append(script);
    }
    if (!locale.territory.empty())
        id.append("_").append(locale.territory);
    return id;
}

// The strings that the collator's contractions and preceding-context rules
// match, and the characters it expands into several collation elements.
struct CollatorRules {
    std::vector<std::u16string> contractions;
    UniqueSet expansions;
};

CollatorRules collatorRules(const UCollator* collator)
{
    const UniqueSet contractions(uset_openEmpty());
    CollatorRules rules{{}, UniqueSet(uset_openEmpty())};
    if (!contractions || !rules.expansions)
        checkIcu(U_MEMORY_ALLOCATION_ERROR, "uset_openEmpty");
    UErrorCode status = U_ZERO_ERROR;
    ucol_getContractionsAndExpansions(collator, contractions.get(), rules.expansions.get(), true, &status);
    checkIcu(status, "ucol_getContractionsAndExpansions");
    std::u16string text(16, u'\0');
    for (int32_t item = uset_getRangeCount(contractions.get()); item < uset_getItemCount(contractions.get()); ++item) {
        status = U_ZERO_ERROR;
        int32_t length = uset_getItem(contractions.get(), item, nullptr, nullptr, text.data(),
                                      static_cast<int32_t>(text.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            text.resize(static_cast<std::size_t>(length));
            status = U_ZERO_ERROR;
            length = uset_getItem(contractions.get(), item, nullptr, nullptr, text.data(),
                                  static_cast<int32_t>(text.size()), &status);
        }
        checkIcu(status, "uset_getItem");
        rules.contractions.push_back(text.substr(0, static_cast<std::size_t>(length)));
    }
    return rules;
}

// ICU's comparison agrees with its own sort keys, and so is a consistent
// order to sort by, only while accents are compared from the start of the
// text and punctuation counts as characters. With accents compared from the
// end (French of Canada) or punctuation shifted aside (Thai), a pair that
// shares its first characters can compare otherwise than its sort keys do,
// and three texts can even compare in a circle; the C library keeps those.
bool icuOrderHolds(const UCollator* collator)
{
    UErrorCode status = U_ZERO_ERROR;
    const UColAttributeValue backwardAccents = ucol_getAttribute(collator, UCOL_FRENCH_COLLATION, &status);
    const UColAttributeValue punctuation = ucol_getAttribute(collator, UCOL_ALTERNATE_HANDLING, &status);
    checkIcu(status, "ucol_getAttribute");
    return backwardAccents == UCOL_OFF && punctuation == UCOL_NON_IGNORABLE;
}

// Splitting at a '/' is safe when every text's collation elements are those
// of the part up to its '/' followed by those of the rest: each level then
// compares the shared part's weights equal and goes on into the rests alone,
// as the weights of each level are compared in order, from the start. The
// elements split that way unless a rule reaches across the '/': a
// contraction or a preceding-context rule that holds a '/'.
bool slashSplitsCollation(const CollatorRules& rules)
{
    return std::none_of(rules.contractions.begin(), rules.contractions.end(),
                        [](const std::u16string& contraction) { return contraction.find(u'/') != std::u16string::npos; });
}

bool isAscii(char16_t c)
{
    return c < 0x80;
}

// The first-level order of the printable ASCII characters as ranks from 1,
// equal for equal weights (a and A): names made of them can then be ranked
// character by character from a table, instead of through a sort key.
// That holds unless a rule joins two ASCII characters into one letter (ch
// in Czech, aa in Danish), a character falls apart into several weights, or
// a character weighs nothing on the first level. A rule that joins an ASCII
// character to a following non-ASCII one (A and a combining ring in Swedish)
// is left to the caller, who reads no character that such a one follows.
std::optional<std::array<std::uint8_t, 128>> rankAscii(const UCollator* collator, const CollatorRules& rules)
{
    // Digits read as numbers would weigh as one.
    UErrorCode status = U_ZERO_ERROR;
    const UColAttributeValue numbers = ucol_getAttribute(collator, UCOL_NUMERIC_COLLATION, &status);
    checkIcu(status, "ucol_getAttribute");
    if (numbers != UCOL_OFF)
        return std::nullopt;
    for (const std::u16string& contraction : rules.contractions) {
        if (contraction.size() >= 2 && isAscii(contraction[0]) && isAscii(contraction[1]))
            return std::nullopt;
    }
    struct Weighed {
        char16_t character;
        std::string primary;  // compared as unsigned bytes, as sort keys are
    };
    std::vector<Weighed> printable;
    for (char16_t c = 0x20; c < 0x7f; ++c) {
        if (uset_contains(rules.expansions.get(), c))
            return std::nullopt;
        std::uint8_t key[64];
        const int32_t length = ucol_getSortKey(collator, &c, 1, key, sizeof key);
        if (length <= 0 || static_cast<std::size_t>(length) > sizeof key)
            checkIcu(U_INTERNAL_PROGRAM_ERROR, "ucol_getSortKey");
        // A sort key's first level runs up to the first level separator, 01.
        const std::string whole(reinterpret_cast<const char*>(key), static_cast<std::size_t>(length));
        std::string primary = whole.substr(0, whole.find('\x01'));
        if (primary.empty())
            return std::nullopt;
        printable.push_back({c, std::move(primary)});
    }
    std::stable_sort(printable.begin(), printable.end(),
                     [](const Weighed& left, const Weighed& right) { return left.primary < right.primary; });
    std::array<std::uint8_t, 128> ranks{};
    std::uint8_t rank = 0;
    for (std::size_t at = 0; at < printable.size(); ++at) {
        if (at == 0 || printable[at].primary != printable[at - 1].primary)
            ++rank;
        ranks[printable[at].character] = rank;
    }
    return ranks;
}

// Big-endian, so the numbers order as the bytes do; a key that ends early
// is padded with zeros, below every byte a longer key goes on with.
std::uint64_t bigEndian(const unsigned char (&bytes)[sizeof(std::uint64_t)])
{
    std::uint64_t number = 0;
    for (const unsigned char byte : bytes)
        number = number << 8 | byte;
    return number;
}

using platform::native::ListRowText;

}  // namespace

void TextCollation::CloseCollator::operator()(UCollator* collator) const
{
    ucol_close(collator);
}

TextCollation::TextCollation(std::string localeName) : localeName_(std::move(localeName))
{
    if (localeName_ == "C" || localeName_ == "POSIX" || localeName_.rfind("C.", 0) == 0)
        return;
    const PosixLocale locale = parsePosixLocale(localeName_);
    if (isUtf8(locale.codeset)) {
        UErrorCode status = U_ZERO_ERROR;
        collator_.reset(ucol_open(icuLocaleId(locale).c_str(), &status));
        checkIcu(status, "ucol_open");
        if (icuOrderHolds(collator_.get())) {
            kind_ = Kind::Unicode;
            const CollatorRules rules = collatorRules(collator_.get());
            cutsAfterSlash_ = slashSplitsCollation(rules);
            if (const auto ranks = rankAscii(collator_.get(), rules)) {
                asciiRanks_ = *ranks;
                ranksAscii_ = true;
            }
            return;
        }
        collator_.reset();
    }
    // A character set other than UTF-8, whose letters strcoll knows how to
    // read, or a collation ICU does not keep consistent.
    kind_ = Kind::CLibrary;
    cutsAfterSlash_ = false;
    cLibrary_ = newlocale(LC_COLLATE_MASK, localeName_.c_str(), locale_t{});
    if (cLibrary_ == locale_t{})
        throw std::system_error(errno, std::generic_category(), "newlocale");
}

TextCollation::~TextCollation()
{
    if (cLibrary_ != locale_t{})
        freelocale(cLibrary_);
}

const TextCollation& TextCollation::current()
{
    thread_local std::unique_ptr<TextCollation> collation;
    const char* const name = std::setlocale(LC_COLLATE, nullptr);
    if (name == nullptr)
        throw std::runtime_error("setlocale names no collation locale");
    if (!collation || collation->localeName() != name)
        collation = std::make_unique<TextCollation>(name);
    return *collation;
}

int TextCollation::compare(const char* left, const char* right) const
{
    switch (kind_) {
    case Kind::Bytes:
        return std::strcmp(left, right);
    case Kind::CLibrary:
        if (const int order = strcoll_l(left, right, cLibrary_); order != 0)
            return order;
        return std::strcmp(left, right);
    case Kind::Unicode:
        break;
    }
    return compareUnicode(left, right);
}

int TextCollation::compareUnicode(const char* left, const char* right) const
{
    std::size_t same = 0;
    while (left[same] == right[same]) {
        if (left[same] == '\0')
            return 0;
        ++same;
    }
    // Paths mostly differ in their last names only: the folders they share
    // need no collating. '/' never stands inside a UTF-8 sequence, so the cut
    // splits no character, even in bytes that are not UTF-8.
    std::size_t from = 0;
    if (cutsAfterSlash_) {
        from = same;
        while (from > 0 && left[from - 1] != '/')
            --from;
    }
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult order = ucol_strcollUTF8(collator_.get(), left + from, -1, right + from, -1, &status);
    checkIcu(status, "ucol_strcollUTF8");
    if (order != UCOL_EQUAL)
        return order;
    // ICU reads every ill-formed sequence as U+FFFD and ignores some code
    // points altogether; the bytes tell such texts apart.
    return static_cast<unsigned char>(left[same]) < static_cast<unsigned char>(right[same]) ? -1 : 1;
}

std::uint64_t TextCollation::keyPrefix(const char* text) const
{
    unsigned char bytes[sizeof(std::uint64_t)] = {};
    switch (kind_) {
    case Kind::Bytes:
        for (std::size_t at = 0; at < sizeof bytes && text[at] != '\0'; ++at)
            bytes[at] = static_cast<unsigned char>(text[at]);
        break;
    case Kind::Unicode: {
        // Only as much of the key as fits is built, a few characters' worth.
        UCharIterator iterator;
        uiter_setUTF8(&iterator, text, -1);
        std::uint32_t state[2] = {0, 0};
        UErrorCode status = U_ZERO_ERROR;
        ucol_nextSortKeyPart(collator_.get(), &iterator, state, bytes, sizeof bytes, &status);
        checkIcu(status, "ucol_nextSortKeyPart");
        break;
    }
    case Kind::CLibrary:
        // strxfrm builds a whole key, hundreds of bytes, to give any of it.
        return 0;
    }
    return bigEndian(bytes);
}

bool TextCollation::asciiKey(const char* text, std::uint64_t& key) const
{
    unsigned char ranks[sizeof key] = {};
    std::size_t at = 0;
    for (; at < sizeof ranks && text[at] != '\0'; ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        ranks[at] = c < asciiRanks_.size() ? asciiRanks_[c] : 0;
        if (ranks[at] == 0)
            return false;
    }
    // What follows the last character read may join it into another letter.
    if (at == sizeof ranks && static_cast<unsigned char>(text[at]) >= 0x80)
        return false;
    key = bigEndian(ranks);
    return true;
}

bool TextCollation::sort(std::vector<ListRowText>& rows, const std::function<bool()>& goOn) const
{
    if (rows.size() < 2)
        return true;
    // Behind the shared folder the first characters of each path nearly
    // always differ, so most comparisons are one of two numbers held beside
    // the row. Where they tie, paths in the same folder (the files of one
    // subfolder of a tree, named as a camera names them) are told apart by
    // a second number taken after that folder, and only near-equal names
    // are collated in full.
    const bool cutsAtFolders = kind_ != Kind::CLibrary && cutsAfterSlash_;
    const std::optional<std::size_t> shared = cutsAtFolders ? sharedFolderLength(rows, "/", goOn) : 0;
    if (!shared)
        return false;
    const std::size_t from = *shared;
    struct Keyed {
        std::uint64_t key;
        std::uint64_t nameKey;
        const char* text;
        std::size_t folder;  // bytes of `text` up to and with its last '/'
        int row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    constexpr std::size_t rowsBetweenQuestions = 4;
    // Rows only copied: many more between questions.
    constexpr std::size_t rowsBetweenCopyQuestions = 256;
    for (const ListRowText& row : rows) {
        const char* const text = row.text + from;
        const char* const slash = cutsAtFolders ? std::strrchr(text, '/') : nullptr;
        keyed.push_back({0, 0, text, slash == nullptr ? 0 : static_cast<std::size_t>(slash + 1 - text), row.row});
        if (keyed.size() % rowsBetweenQuestions == 0 && !goOn())
            return false;
    }
    // Names in plain ASCII, by far the most common, are ranked from a table
    // at a fraction of a sort key's cost. The two kinds of number do not
    // compare with each other, so one name of any other kind sends the whole
    // pass to sort keys.
    bool ranked = ranksAscii_;
    for (std::size_t at = 0; ranked && at < keyed.size(); ++at) {
        Keyed& row = keyed[at];
        ranked = asciiKey(row.text, row.key) && asciiKey(row.text + row.folder, row.nameKey);
        if (at % rowsBetweenQuestions == 0 && !goOn())
            return false;
    }
    if (!ranked) {
        for (std::size_t at = 0; at < keyed.size(); ++at) {
            Keyed& row = keyed[at];
            row.key = keyPrefix(row.text);
            row.nameKey = row.folder == 0 ? row.key : keyPrefix(row.text + row.folder);
            if (at % rowsBetweenQuestions == 0 && !goOn())
                return false;
        }
    }
    const auto less = [this](const Keyed& left, const Keyed& right) {
        if (left.key != right.key)
            return left.key < right.key;
        if (left.nameKey != right.nameKey && left.folder == right.folder &&
            std::memcmp(left.text, right.text, left.folder) == 0)
            return left.nameKey < right.nameKey;
        const int order = compare(left.text, right.text);
        return order < 0 || (order == 0 && left.row < right.row);
    };
    if (!slicedSort(keyed, less, goOn))
        return false;
    for (std::size_t at = 0; at < rows.size(); ++at) {
        rows[at] = {keyed[at].text - from, keyed[at].row};
        if (at % rowsBetweenCopyQuestions == 0 && !goOn())
            return false;
    }
    return true;
}
