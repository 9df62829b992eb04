#include "Win32ProgressBar.h"

#include "ChildWindow.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>

HWND Win32ProgressBar::create(const Component& row, HWND parent, int id)
{
    return createChild(row, parent, id, PROGRESS_CLASSW, 0);
}

Win32ProgressBar::Win32ProgressBar(HWND bar)
    : bar_(bar),
      maximum_(static_cast<int>(SendMessageW(bar, PBM_GETRANGE, FALSE, 0))),
      position_(static_cast<int>(SendMessageW(bar, PBM_GETPOS, 0, 0))),
      shown_(position_)
{
}

int Win32ProgressBar::Position() const
{
    return position_;
}

void Win32ProgressBar::setPosition(int position)
{
    // Clamped to the range, as the control clamps what it is told.
    position_ = std::clamp(position, 0, std::max(maximum_, 0));
    showIfDrawnDifferently();
}

void Win32ProgressBar::setMax(int maximum)
{
    SendMessageW(bar_, PBM_SETRANGE32, 0, maximum);
    maximum_ = maximum;
    // The control takes its position back into the new range.
    shown_ = static_cast<int>(SendMessageW(bar_, PBM_GETPOS, 0, 0));
    position_ = std::clamp(position_, 0, std::max(maximum_, 0));
    showIfDrawnDifferently();
}

void Win32ProgressBar::showIfDrawnDifferently()
{
    // The ends are told exactly, so that whoever reads the control (a
    // screen reader) finds the whole count once the run is over.
    if (position_ != shown_ &&
        (position_ == 0 || position_ == maximum_ || filledWidth(position_) != filledWidth(shown_))) {
        SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(position_), 0);
        shown_ = position_;
    }
}

int Win32ProgressBar::filledWidth(int position) const
{
    // The width in pixels that a position fills; read each time, as the
    // window's scale may change during a run.
    RECT client{};
    GetClientRect(bar_, &client);
    if (maximum_ <= 0)
        return 0;
    return static_cast<int>(static_cast<std::int64_t>(client.right - client.left) * position / maximum_);
}
