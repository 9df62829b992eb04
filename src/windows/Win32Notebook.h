#pragma once

#include "Components.h"

#include <windows.h>

#include <functional>
#include <vector>

// The notebook over its page windows: the current page is the one shown. A
// page that goes away with the keyboard focus inside hands it to `focusHeir`.
// `pageShown` runs once another page is current.
class Win32Notebook final : public TNotebook {
public:
    Win32Notebook(std::vector<HWND> pages, HWND focusHeir, std::function<void()> pageShown);
    int PageIndex() const override;
    void showPage(int index) override;

private:
    std::vector<HWND> pages_;
    HWND focusHeir_;
    std::function<void()> pageShown_;
    int current_ = 0;
};
