#include "DroppedFiles.h"

#include "Utf16.h"
#include "platform/Native.h"

using platform::native::raiseLastSystemError;

namespace {

// Only the opener may close the clipboard, and it must, or no other program
// can use it.
class ClipboardCloser {
public:
    ClipboardCloser() = default;
    ClipboardCloser(const ClipboardCloser&) = delete;
    ClipboardCloser& operator=(const ClipboardCloser&) = delete;
    ~ClipboardCloser() { CloseClipboard(); }
};

}  // namespace

std::vector<std::string> filesOf(HDROP drop)
{
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    std::vector<std::string> paths;
    paths.reserve(count);
    for (UINT file = 0; file < count; ++file) {
        // Without the terminating NUL, which the copy needs room for.
        const UINT length = DragQueryFileW(drop, file, nullptr, 0);
        std::wstring path(length + 1, L'\0');
        path.resize(DragQueryFileW(drop, file, path.data(), length + 1));
        paths.push_back(narrow(path));
    }
    return paths;
}

std::vector<std::string> clipboardFiles(HWND owner)
{
    // Text, pictures and the like are not files: nothing to paste.
    if (!IsClipboardFormatAvailable(CF_HDROP))
        return {};
    // Another program may hold the clipboard for an instant: then nothing is
    // pasted, as with no files on it, and the next Ctrl+V takes them.
    if (!OpenClipboard(owner))
        return {};
    const ClipboardCloser closer;
    // The clipboard keeps the list; it is read, not taken.
    const auto drop = static_cast<HDROP>(GetClipboardData(CF_HDROP));
    if (drop == nullptr)
        raiseLastSystemError("GetClipboardData");
    return filesOf(drop);
}
