#include "SharedFolder.h"
#include "SlicedSort.h"
#include "SortKeys.h"
#include "Utf16.h"
#include "platform/Native.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::native {

namespace {

constexpr std::size_t rowsBetweenQuestions = 256;

// A UTF-8 text in the form the system compares; names of ordinary length
// stay on the stack.
class WideText {
public:
    explicit WideText(const char* utf8)
    {
        const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, local_.data(), static_cast<int>(local_.size()));
        if (length > 0) {
            text_ = local_.data();
            return;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            raiseLastSystemError("MultiByteToWideChar");
        long_ = widen(utf8);
        text_ = long_.c_str();
    }
    WideText(const WideText&) = delete;
    WideText& operator=(const WideText&) = delete;

    const wchar_t* get() const { return text_; }

private:
    std::array<wchar_t, 260> local_;
    std::wstring long_;
    const wchar_t* text_ = nullptr;
};

// Appends `utf8` and its NUL to `texts` as UTF-16.
void appendWide(const char* utf8, std::wstring& texts)
{
    const std::size_t bytes = std::strlen(utf8) + 1;
    const std::size_t at = texts.size();
    // UTF-16 never needs more units than UTF-8 has bytes.
    texts.resize(at + bytes);
    // Most paths are ASCII, a unit to a byte: the system's conversion costs
    // a call per text, and is asked only for the others.
    wchar_t* const wide = texts.data() + at;
    std::size_t ascii = 0;
    while (ascii < bytes && static_cast<unsigned char>(utf8[ascii]) < 0x80) {
        wide[ascii] = static_cast<wchar_t>(utf8[ascii]);
        ++ascii;
    }
    if (ascii == bytes)
        return;
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, static_cast<int>(bytes), wide, static_cast<int>(bytes));
    if (length == 0)
        raiseLastSystemError("MultiByteToWideChar");
    texts.resize(at + static_cast<std::size_t>(length));
}

// Where a pass may be compared from: after the folder all its texts share,
// unless a text goes on there with a character that belongs to the folder's
// last one, which the comparison would then read differently.
std::optional<std::size_t> comparedFrom(const std::vector<ListRowText>& rows, const SortKeys& keys,
                                        const std::function<bool()>& goOn)
{
    // '/' and '\\' never stand inside a UTF-8 sequence: the cut splits no
    // character.
    const std::optional<std::size_t> sharedOrStop = sharedFolderLength(rows, "\\/", goOn);
    if (!sharedOrStop || *sharedOrStop == 0)
        return sharedOrStop;
    const std::size_t shared = *sharedOrStop;
    for (const ListRowText& row : rows) {
        if (!goOn())
            return std::nullopt;
        const auto lead = static_cast<unsigned char>(row.text[shared]);
        if (lead < 0x80)
            continue;
        // The first character, two units at most.
        std::array<char, 5> first{};
        std::size_t length = 1;
        while (length < 4 && (static_cast<unsigned char>(row.text[shared + length]) & 0xc0) == 0x80)
            ++length;
        std::memcpy(first.data(), row.text + shared, length);
        if (!keys.startsAnElement(WideText(first.data()).get()))
            return 0;
    }
    return shared;
}

// A row of the pass as it is sorted first, by its sort key prefix alone:
// the row's place among those handed over, no more, so that a million rows
// and their merge's copy stay small.
struct Keyed {
    SortKeyPrefix key;
    std::uint32_t at;
};

// Puts in order each run of rows whose prefixes are equal, the only rows
// that tell nothing apart yet, from `from` on. Paths in the same folder (the
// files of one subfolder of a tree) are told apart by a second prefix taken
// after that folder; lstrcmpW decides the rest, equal texts by row. Only the
// tied rows are converted, a run at a time.
bool sortTies(std::vector<Keyed>& keyed, const std::vector<ListRowText>& rows, std::size_t from,
              const SortKeys& keys, const std::function<bool()>& goOn)
{
    struct Tied {
        SortKeyPrefix nameKey;
        std::size_t wide;    // where the text stands in `texts`
        std::size_t folder;  // its units up to and with its last separator; 0 where the name cannot be cut off
        std::uint32_t at;
    };
    std::wstring texts;
    const auto less = [&](const Tied& left, const Tied& right) {
        const wchar_t* const leftText = texts.c_str() + left.wide;
        const wchar_t* const rightText = texts.c_str() + right.wide;
        if (left.nameKey != right.nameKey && left.folder != 0 && left.folder == right.folder &&
            std::wmemcmp(leftText, rightText, left.folder) == 0)
            return left.nameKey < right.nameKey;
        const int order = lstrcmpW(leftText, rightText);
        return order < 0 || (order == 0 && rows[left.at].row < rows[right.at].row);
    };
    std::vector<Tied> tied;
    for (std::size_t first = 0, end = 1; first < keyed.size(); first = end++) {
        while (end < keyed.size() && keyed[end].key == keyed[first].key)
            ++end;
        if (end - first == 1) {
            if (first % rowsBetweenQuestions == 0 && !goOn())
                return false;
            continue;
        }
        texts.clear();
        tied.clear();
        for (std::size_t place = first; place < end; ++place) {
            const std::uint32_t at = keyed[place].at;
            Tied row{{}, texts.size(), 0, at};
            appendWide(rows[at].text + from, texts);
            tied.push_back(row);
            if (!goOn())
                return false;
        }
        for (Tied& row : tied) {
            const wchar_t* const text = texts.c_str() + row.wide;
            const std::size_t separator = std::wstring_view(text).find_last_of(L"\\/");
            if (separator != std::wstring_view::npos && keys.startsAnElement(text + separator + 1)) {
                row.folder = separator + 1;
                row.nameKey = keys.prefixOf(text + row.folder);
            }
            if (!goOn())
                return false;
        }
        if (!slicedSort(tied, less, goOn))
            return false;
        for (std::size_t place = first; place < end; ++place)
            keyed[place].at = tied[place - first].at;
    }
    return true;
}

}  // namespace

int compareListText(const char* left, const char* right)
{
    // lstrcmpW compares in the user's locale with case and accents counting,
    // the order the list has always had.
    const WideText wideLeft(left);
    const WideText wideRight(right);
    return lstrcmpW(wideLeft.get(), wideRight.get());
}

bool sortListRows(std::vector<ListRowText>& rows, const std::function<bool()>& goOn)
{
    if (rows.size() < 2)
        return true;
    // Most comparisons are of a sort key prefix held beside the row, taken
    // straight from the UTF-8 of a name in printable ASCII: lstrcmpW, a
    // conversion and a collation per call, decides only between texts whose
    // prefixes are equal. Behind the folder a pass shares, the first
    // characters of each path nearly always differ; where they do not, see
    // sortTies.
    const SortKeys& keys = SortKeys::current();
    const std::optional<std::size_t> comparedOrStop = comparedFrom(rows, keys, goOn);
    if (!comparedOrStop)
        return false;
    const std::size_t from = *comparedOrStop;
    // A sort key of a name outside printable ASCII is a call of its own to
    // the system: the event loop is asked after every row.
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (std::size_t at = 0; at < rows.size(); ++at) {
        keyed.push_back({keys.prefixOf(rows[at].text + from), static_cast<std::uint32_t>(at)});
        if (!goOn())
            return false;
    }
    if (!slicedSort(keyed, [](const Keyed& left, const Keyed& right) { return left.key < right.key; }, goOn) ||
        !sortTies(keyed, rows, from, keys, goOn))
        return false;
    return slicedPermute(rows, keyed, &Keyed::at, goOn);
}

}  // namespace platform::native
