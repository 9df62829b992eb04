#pragma once

#include <windows.h>

#include <string>

// Only the opener may close the clipboard, and it must, or no other program
// can use it.
class ClipboardCloser {
public:
    ClipboardCloser() = default;
    ClipboardCloser(const ClipboardCloser&) = delete;
    ClipboardCloser& operator=(const ClipboardCloser&) = delete;
    ~ClipboardCloser() { CloseClipboard(); }
};

// A locked block is unlocked whatever becomes of what was read from it.
class GlobalUnlocker {
public:
    explicit GlobalUnlocker(HGLOBAL block) : block_(block) {}
    GlobalUnlocker(const GlobalUnlocker&) = delete;
    GlobalUnlocker& operator=(const GlobalUnlocker&) = delete;
    ~GlobalUnlocker() { GlobalUnlock(block_); }

private:
    HGLOBAL block_;
};

// Puts `text` (UTF-8, lines ended by "\n") on the clipboard as Unicode text
// with the system's line ends. `owner` is the window that opens the clipboard.
void putTextOnClipboard(HWND owner, const std::string& text);
