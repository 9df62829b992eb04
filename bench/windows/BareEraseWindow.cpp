/*
 * Runs an erase loop behind a small window with a progress bar, as a baseline for the program's
 * own window. The bar is a child filling the whole window, and after each file the loop updates it
 * if needed and empties the message queue.
 */
#include "BareEraseWindow.h"

#include "BareErase.h"
#include "platform/Native.h"

#include <commctrl.h>

#include <cstdint>

BareEraseWindow::BareEraseWindow(HWND like) : window_(like, DefWindowProcW, nullptr)
{
    bar_ = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE, 0, 0, window_.width(), window_.height(),
                           window_.handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (bar_ == nullptr)
        platform::native::raiseLastSystemError("CreateWindowExW");
}

int BareEraseWindow::erase(const std::vector<std::wstring>& paths) const
{
    window_.show();
    const auto files = static_cast<std::int64_t>(paths.size());
    SendMessageW(bar_, PBM_SETRANGE32, 0, static_cast<LPARAM>(files));
    SendMessageW(bar_, PBM_SETPOS, 0, 0);
    RECT client{};
    GetClientRect(bar_, &client);
    const std::int64_t width = client.right - client.left;
    std::int64_t drawn = 0;
    std::int64_t done = 0;
    int refused = 0;
    for (const std::wstring& path : paths) {
        if (!eraseBareFile(path))
            ++refused;
        ++done;
        // In a bar 200 pixels wide, 1000 files fill one more pixel every 5 files, so 200 positions
        // are sent instead of 1000. The product is 64-bit to hold large counts, and an empty list
        // never reaches the division.
        if (const std::int64_t filled = width * done / files; filled != drawn) {
            SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(done), 0);
            drawn = filled;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    window_.hide();
    return refused;
}
