#pragma once

#include "Components.h"
#include "FormLayout.h"

#include <windows.h>

// The system's progress bar, from 0 to the run's number of files. It keeps
// the exact position itself and tells the control only a position it would
// draw differently, or either end: each position the control is told costs a
// repaint, and a run of many files steps far more often than the bar has
// pixels.
class Win32ProgressBar final : public TProgressBar {
public:
    static HWND create(const Component& row, HWND parent, int id);

    explicit Win32ProgressBar(HWND bar);
    int Position() const override;
    void setPosition(int position) override;
    void setMax(int maximum) override;

private:
    void showIfDrawnDifferently();
    int filledWidth(int position) const;

    HWND bar_;
    int maximum_;
    int position_;
    int shown_;  // the position the control was last told
};
