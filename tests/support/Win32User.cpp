/*
 * Plays the user's side of the Windows program: finds its list view, packs paths into the memory
 * block that drops and pastes carry, puts data on the clipboard and presses Ctrl with a key. A
 * failed system call is raised under the name of the call.
 */
#include "support/Win32User.h"

#include "Utf16.h"
#include "platform/Native.h"

#include <commctrl.h>
#include <shlobj.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* call)
{
    platform::native::raiseLastSystemError(call);
}

BOOL CALLBACK findListView(HWND child, LPARAM found)
{
    std::array<wchar_t, 64> name{};
    if (GetClassNameW(child, name.data(), static_cast<int>(name.size())) == 0 ||
        std::wstring_view(name.data()) != WC_LISTVIEWW)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    // FALSE ends the enumeration at the first match; without one, the caller's handle stays null.
    return FALSE;
}

}  // namespace

HWND listViewOf(HWND window)
{
    HWND list = nullptr;
    EnumChildWindows(window, findListView, reinterpret_cast<LPARAM>(&list));
    if (list == nullptr)
        throw std::runtime_error("the window has no list view");
    return list;
}

HGLOBAL dropListOf(const std::vector<std::string>& paths)
{
    std::wstring names;
    for (const std::string& path : paths)
        names += widen(path) + L'\0';
    // A second null ends the list: "a" and "b" become a, 0, b, 0, 0, five characters in all.
    names += L'\0';
    const std::size_t bytes = names.size() * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + bytes);
    if (memory == nullptr)
        fail("GlobalAlloc");
    auto* const drop = static_cast<DROPFILES*>(GlobalLock(memory));
    // The offset from the start of the block to the names, which follow the header directly.
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(), bytes);
    GlobalUnlock(memory);
    return memory;
}

void putOnClipboard(HWND owner, UINT format, HGLOBAL data)
{
    if (!OpenClipboard(owner))
        fail("OpenClipboard");
    const bool put = EmptyClipboard() && SetClipboardData(format, data) != nullptr;
    // Kept now, because closing the clipboard and freeing the memory may overwrite it. The system
    // owns the memory only after SetClipboardData succeeds; until then it is ours to free.
    const DWORD error = GetLastError();
    CloseClipboard();
    if (!put) {
        GlobalFree(data);
        SetLastError(error);
        fail("SetClipboardData");
    }
}

void pressCtrlWith(HWND window, WPARAM key)
{
    std::array<BYTE, 256> keys{};
    if (!GetKeyboardState(keys.data()))
        fail("GetKeyboardState");
    keys[VK_CONTROL] = keys[VK_LCONTROL] = 0x80;
    if (!SetKeyboardState(keys.data()))
        fail("SetKeyboardState");
    // Lets Ctrl up on every way out, a throw included, so that later key presses do not find it
    // held.
    struct Release {
        std::array<BYTE, 256> keys;
        ~Release()
        {
            keys[VK_CONTROL] = keys[VK_LCONTROL] = 0;
            SetKeyboardState(keys.data());
        }
    } release{keys};
    if (!PostMessageW(window, WM_KEYDOWN, key, 1))
        fail("PostMessageW");
    // The posted key must be handled here, while the thread's key state still shows Ctrl down.
    platform::native::processMessages();
}
