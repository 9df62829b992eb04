#pragma once

#include <windows.h>

#include <atomic>
#include <thread>

// Another program's questions to a window: from a thread of this process, so
// from outside the window's own, WM_NULL is sent with SendMessageTimeoutW
// every 5 ms and each one's wait is timed. A thread takes a message sent from
// another only when it looks at its queue, so the longest wait is the longest
// the window's thread went without looking, as the system's hung-window
// check, a screen reader or the taskbar see it.
class QuestionProbe {
public:
    // Asks the top-level window of class `windowClass` that process `process`
    // makes, from the moment it is shown.
    QuestionProbe(DWORD process, const wchar_t* windowClass);
    ~QuestionProbe();
    QuestionProbe(const QuestionProbe&) = delete;
    QuestionProbe& operator=(const QuestionProbe&) = delete;

    // The window asked; null until it is shown.
    HWND window() const { return window_; }
    // Stops asking; the longest wait, in seconds.
    double stop();

private:
    void ask();

    DWORD process_;
    const wchar_t* windowClass_;
    HDESK desktop_;
    std::atomic<HWND> window_{nullptr};
    std::atomic<bool> stopping_{false};
    double longestSeconds_ = 0;
    std::thread asker_;
};
