#pragma once

#include "BareWindow.h"

#include <windows.h>

#include <string>
#include <vector>

// The least a program that erases files with a window must do: the bare
// erase loop, plus after each file one look at the message queue that
// dispatches whatever waits there, and a progress bar of the program's bar's
// size told a new position only when its filled width changes. The floor the
// program's erase run and its message-loop turns are measured against.
class BareEraseWindow {
public:
    // Like the program's progress bar `like`.
    explicit BareEraseWindow(HWND like);
    BareEraseWindow(const BareEraseWindow&) = delete;
    BareEraseWindow& operator=(const BareEraseWindow&) = delete;

    // Shown while it runs. Returns the files refused; throws
    // std::system_error on the first call that fails.
    int erase(const std::vector<std::wstring>& paths) const;

private:
    BareWindow window_;
    HWND bar_ = nullptr;
};
