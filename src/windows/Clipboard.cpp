/*
 * Copies text into a movable memory block, then opens, empties and fills the clipboard. Everything
 * that can be prepared comes first, so a block that cannot be allocated or locked leaves the
 * clipboard's old content alone.
 */
#include "Clipboard.h"

#include "Utf16.h"
#include "platform/Native.h"

#include <cstring>

using platform::native::raiseLastSystemError;

namespace {

std::wstring withSystemLineEnds(const std::string& text)
{
    std::wstring wide;
    for (const wchar_t c : widen(text)) {
        if (c == L'\n')
            wide += L'\r';
        wide += c;
    }
    return wide;
}

// A block the clipboard may take; freed unless it did.
class MovableBlock {
public:
    explicit MovableBlock(std::size_t bytes) : block_(GlobalAlloc(GMEM_MOVEABLE, bytes))
    {
        if (block_ == nullptr)
            raiseLastSystemError("GlobalAlloc");
    }
    MovableBlock(const MovableBlock&) = delete;
    MovableBlock& operator=(const MovableBlock&) = delete;
    ~MovableBlock()
    {
        if (block_ != nullptr)
            GlobalFree(block_);
    }
    HGLOBAL get() const { return block_; }
    void handOver() { block_ = nullptr; }

private:
    HGLOBAL block_;
};

}  // namespace

void putTextOnClipboard(HWND owner, const std::string& text)
{
    const std::wstring wide = withSystemLineEnds(text);
    // One unit more for the NUL that CF_UNICODETEXT ends with: "ab" takes 3 units, 6 bytes.
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    MovableBlock block(bytes);
    {
        void* const place = GlobalLock(block.get());
        if (place == nullptr)
            raiseLastSystemError("GlobalLock");
        const GlobalUnlocker unlocker(block.get());
        std::memcpy(place, wide.c_str(), bytes);
    }
    if (!OpenClipboard(owner))
        raiseLastSystemError("OpenClipboard");
    const ClipboardCloser closer;
    // Emptying also makes `owner` the clipboard's owner, so it has to come between opening and
    // setting.
    if (!EmptyClipboard())
        raiseLastSystemError("EmptyClipboard");
    if (SetClipboardData(CF_UNICODETEXT, block.get()) == nullptr)
        raiseLastSystemError("SetClipboardData");
    // From here the system owns the block; freeing it as well would pull the memory from under the
    // clipboard.
    block.handOver();
}
