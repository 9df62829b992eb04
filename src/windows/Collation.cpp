#include "Utf16.h"
#include "platform/Native.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <string>

namespace platform::native {

namespace {

// A UTF-8 text in the form the system compares. Sorting a long list converts
// each name about log2(n) times, so names of ordinary length stay on the stack.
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

}  // namespace

int compareListText(const char* left, const char* right)
{
    // lstrcmpW compares in the user's locale with case and accents counting,
    // the order the list has always had.
    const WideText wideLeft(left);
    const WideText wideRight(right);
    return lstrcmpW(wideLeft.get(), wideRight.get());
}

void sortListRows(std::vector<ListRowText>& rows)
{
    // One pair at a time through lstrcmpW, so a pass lands in exactly the
    // order its comparisons give when each path is inserted on its own.
    std::sort(rows.begin(), rows.end(), [](const ListRowText& left, const ListRowText& right) {
        const int order = compareListText(left.text, right.text);
        return order < 0 || (order == 0 && left.row < right.row);
    });
}

}  // namespace platform::native
