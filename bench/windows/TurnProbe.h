#pragma once

#include "Measure.h"

#include <windows.h>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

// Timestamps the turns of this thread's message loop. Another thread sends
// a message to a window of this one again and again; a thread takes sent
// messages only when it looks at its queue, so each arrives at a turn, and
// the stretches between them are at least the stretches between turns. They
// also hold the sending thread's own delays, since it may wait for a
// processor while this thread turns unseen. How long each message waited to
// be taken holds only this thread's delays.
class TurnProbe {
public:
    TurnProbe();
    ~TurnProbe();
    TurnProbe(const TurnProbe&) = delete;
    TurnProbe& operator=(const TurnProbe&) = delete;

    struct Turn {
        BenchClock::time_point sent;   // when the message that saw the turn was sent
        BenchClock::time_point taken;  // the turn
    };
    std::vector<Turn> turns;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    std::atomic<BenchClock::rep> sent_{0};  // since the clock's epoch
    std::atomic<bool> stopping_{false};
    std::atomic<bool> stopped_{false};
    std::thread sender_;
};

// The longest gap between turns of the event loop while `work` runs, from
// its start to its end.
template <class Work>
double longestTurnGapDuring(Work&& work)
{
    std::vector<BenchClock::time_point> moments;
    TurnProbe probe;
    const BenchClock::time_point started = BenchClock::now();
    std::forward<Work>(work)();
    const BenchClock::time_point ended = BenchClock::now();
    moments.push_back(started);
    for (const TurnProbe::Turn& turn : probe.turns)
        if (turn.taken > started && turn.taken < ended)
            moments.push_back(turn.taken);
    moments.push_back(ended);
    return longestGapSeconds(moments);
}
