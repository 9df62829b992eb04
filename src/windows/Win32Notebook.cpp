#include "Win32Notebook.h"

#include <utility>

Win32Notebook::Win32Notebook(std::vector<HWND> pages, HWND focusHeir, std::function<void()> pageShown)
    : pages_(std::move(pages)), focusHeir_(focusHeir), pageShown_(std::move(pageShown))
{
    for (std::size_t page = 1; page < pages_.size(); ++page)
        ShowWindow(pages_[page], SW_HIDE);
}

int Win32Notebook::PageIndex() const
{
    return current_;
}

void Win32Notebook::showPage(int index)
{
    const HWND leaving = pages_[static_cast<std::size_t>(current_)];
    const bool hadFocus = IsChild(leaving, GetFocus());
    // The new page first, so the window's background never shows between them.
    ShowWindow(pages_[static_cast<std::size_t>(index)], SW_SHOWNA);
    ShowWindow(leaving, SW_HIDE);
    current_ = index;
    if (hadFocus)
        SetFocus(focusHeir_);
    pageShown_();
}
