#include "QuestionProbe.h"

#include "Measure.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr std::chrono::milliseconds askEvery{5};
// Only guards against a window that never answers.
constexpr UINT longestAnswer = 30'000;

HWND windowOf(DWORD process, const wchar_t* windowClass)
{
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, windowClass, nullptr)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == process)
            return window;
    }
    return nullptr;
}

}  // namespace

QuestionProbe::QuestionProbe(DWORD process, const wchar_t* windowClass)
    : process_(process), windowClass_(windowClass), desktop_(GetThreadDesktop(GetCurrentThreadId())),
      asker_([this] { ask(); })
{
}

QuestionProbe::~QuestionProbe()
{
    stop();
}

double QuestionProbe::stop()
{
    stopping_ = true;
    if (asker_.joinable())
        asker_.join();
    return longestSeconds_;
}

void QuestionProbe::ask()
{
    // A new thread starts on the process's first desktop, which need not be
    // the one its windows are on (DisplaylessDesktop.h).
    if (!SetThreadDesktop(desktop_))
        return;
    // From the moment the window is on screen: what a program does before
    // it shows its window is its start, the same with or without files.
    HWND window = nullptr;
    while (!stopping_ && (window == nullptr || !IsWindowVisible(window))) {
        window = windowOf(process_, windowClass_);
        Sleep(1);
    }
    window_ = window;
    while (!stopping_) {
        const BenchClock::time_point sent = BenchClock::now();
        DWORD_PTR answer = 0;
        if (SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, longestAnswer, &answer) == 0)
            // The window has gone, or hangs: its last wait is the longest.
            stopping_ = true;
        const BenchClock::time_point answered = BenchClock::now();
        longestSeconds_ = std::max(longestSeconds_, std::chrono::duration<double>(answered - sent).count());
        while (!stopping_ && BenchClock::now() < sent + askEvery)
            Sleep(1);
    }
}
