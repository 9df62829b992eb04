#include "DroppedFiles.h"

#include "Clipboard.h"
#include "Utf16.h"
#include "platform/Native.h"

#include <shlobj.h>

#include <cstring>
#include <string_view>

using platform::native::raiseLastSystemError;

namespace {

// Names of a drop list in the ANSI code page, as older programs make them.
std::wstring widenAnsi(std::string_view names)
{
    if (names.empty())
        return {};
    const int size = static_cast<int>(names.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, names.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (length == 0 || MultiByteToWideChar(CP_ACP, 0, names.data(), size, wide.data(), length) == 0)
        raiseLastSystemError("MultiByteToWideChar");
    return wide;
}

}  // namespace

std::vector<std::string> filesOf(HDROP drop)
{
    // DragQueryFileW looks each file up from the list's start again, so
    // reading n files that way takes n²/2 steps: the list is read once, from
    // the block the drop is made of. It comes from another program, so no
    // name is read past the block's end.
    const auto* const block = static_cast<const BYTE*>(GlobalLock(drop));
    if (block == nullptr)
        raiseLastSystemError("GlobalLock");
    const GlobalUnlocker unlocker(drop);
    const SIZE_T size = GlobalSize(drop);
    DROPFILES header{};
    if (size < sizeof header)
        return {};
    std::memcpy(&header, block, sizeof header);
    if (header.pFiles >= size)
        return {};
    const std::size_t bytes = size - header.pFiles;
    std::wstring names;
    if (header.fWide) {
        names.resize(bytes / sizeof(wchar_t));
        std::memcpy(names.data(), block + header.pFiles, names.size() * sizeof(wchar_t));
    } else {
        names = widenAnsi({reinterpret_cast<const char*>(block) + header.pFiles, bytes});
    }
    // Names end with a NUL each, the list with an empty name; a name that
    // the block ends inside may be cut short, and is left out.
    std::vector<std::string> paths;
    for (std::size_t at = 0; at < names.size() && names[at] != L'\0';) {
        const std::size_t end = names.find(L'\0', at);
        if (end == std::wstring::npos)
            break;
        paths.push_back(narrow(std::wstring_view(names).substr(at, end - at)));
        at = end + 1;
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
