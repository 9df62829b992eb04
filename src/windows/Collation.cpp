#include "SharedFolder.h"
#include "SlicedSort.h"
#include "SortKeys.h"
#include "Utf16.h"
#include "platform/Native.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <cwchar>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::native {

namespace {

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
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, static_cast<int>(bytes), texts.data() + at,
                                           static_cast<int>(bytes));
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
    // Each text is converted once for the whole pass, and most comparisons
    // are one of two sort key prefixes held beside the row: lstrcmpW, a
    // conversion and a collation per call, decides only between texts whose
    // prefixes are equal. Behind the folder a pass shares, the first
    // characters of each path nearly always differ; where they do not, paths
    // in the same folder (the files of one subfolder of a tree) are told
    // apart by a second prefix taken after that folder.
    const SortKeys& keys = SortKeys::current();
    const std::optional<std::size_t> comparedOrStop = comparedFrom(rows, keys, goOn);
    if (!comparedOrStop)
        return false;
    const std::size_t from = *comparedOrStop;
    std::wstring texts;
    struct Keyed {
        SortKeyPrefix key;
        SortKeyPrefix nameKey;
        std::size_t wide;    // where the text stands in `texts`
        std::size_t folder;  // its units up to and with its last separator; 0 where the name cannot be cut off
        ListRowText row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    std::size_t units = 0;
    for (const ListRowText& row : rows)
        units += std::strlen(row.text + from) + 1;
    texts.reserve(units);
    // A sort key of a name outside printable ASCII is a call of its own to
    // the system: the event loop is asked after every row.
    for (const ListRowText& row : rows) {
        keyed.push_back({{}, {}, texts.size(), 0, row});
        appendWide(row.text + from, texts);
        if (!goOn())
            return false;
    }
    for (std::size_t at = 0; at < keyed.size(); ++at) {
        Keyed& entry = keyed[at];
        const wchar_t* const text = texts.c_str() + entry.wide;
        entry.key = keys.prefixOf(text);
        const std::size_t separator = std::wstring_view(text).find_last_of(L"\\/");
        if (separator != std::wstring_view::npos && keys.startsAnElement(text + separator + 1)) {
            entry.folder = separator + 1;
            entry.nameKey = keys.prefixOf(text + entry.folder);
        }
        if (!goOn())
            return false;
    }
    const auto less = [&texts](const Keyed& left, const Keyed& right) {
        if (left.key != right.key)
            return left.key < right.key;
        const wchar_t* const leftText = texts.c_str() + left.wide;
        const wchar_t* const rightText = texts.c_str() + right.wide;
        if (left.nameKey != right.nameKey && left.folder != 0 && left.folder == right.folder &&
            std::wmemcmp(leftText, rightText, left.folder) == 0)
            return left.nameKey < right.nameKey;
        const int order = lstrcmpW(leftText, rightText);
        return order < 0 || (order == 0 && left.row.row < right.row.row);
    };
    if (!slicedSort(keyed, less, goOn))
        return false;
    for (std::size_t at = 0; at < rows.size(); ++at)
        rows[at] = keyed[at].row;
    return true;
}

}  // namespace platform::native
