#pragma once

#include "Measure.h"

#include <windows.h>

#include <atomic>
#include <thread>
#include <vector>

// Timestamps the turns of this thread's message loop. Another thread sends
// a message to a window of this one again and again; a thread takes sent
// messages only when it looks at its queue, so each arrives at a turn, and
// the stretches between them are at least the stretches between turns.
class TurnProbe {
public:
    TurnProbe();
    ~TurnProbe();
    TurnProbe(const TurnProbe&) = delete;
    TurnProbe& operator=(const TurnProbe&) = delete;

    std::vector<BenchClock::time_point> turns;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> stopped_{false};
    std::thread sender_;
};
