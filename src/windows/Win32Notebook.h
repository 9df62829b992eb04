#pragma once

#include "Components.h"

#include <windows.h>

#include <vector>

// The notebook over its page windows: the current page is the one shown. A
// page that goes away with the keyboard focus inside hands it to `focusHeir`.
class Win32Notebook final : public TNotebook {
public:
    Win32Notebook(std::vector<HWND> pages, HWND focusHeir);
    int PageIndex() const override;
    void showPage(int index) override;

private:
    std::vector<HWND> pages_;
    HWND focusHeir_;
    int current_ = 0;
};
