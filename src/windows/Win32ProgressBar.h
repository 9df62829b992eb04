#pragma once

#include "Components.h"
#include "FormLayout.h"

#include <windows.h>

// The system's progress bar, from 0 to the run's number of files.
class Win32ProgressBar final : public TProgressBar {
public:
    static HWND create(const Component& row, HWND parent, int id);

    explicit Win32ProgressBar(HWND bar) : bar_(bar) {}
    int Position() const override;
    void setPosition(int position) override;
    void setMax(int maximum) override;

private:
    HWND bar_;
};
