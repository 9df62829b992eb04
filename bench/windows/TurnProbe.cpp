/*
 * Measures how promptly the constructing thread takes messages sent from another thread. The
 * sender stamps sent_ and then blocks in SendMessageW until procedure has run here, so at most one
 * probe message is under way and sent_ still belongs to it when procedure reads it. The destructor
 * keeps taking messages until the sender has left its loop.
 */
#include "TurnProbe.h"

#include "platform/Native.h"

namespace {

constexpr UINT probeMessage = WM_APP;

}  // namespace

TurnProbe::TurnProbe()
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TolmerithTurnProbe";
    // Static, so the class is registered once per process however many probes are made; a second
    // registration of the same name would fail.
    static const ATOM registered = RegisterClassW(&windowClass);
    if (registered == 0)
        platform::native::raiseLastSystemError("RegisterClassW");
    window_ = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              windowClass.hInstance, nullptr);
    if (window_ == nullptr)
        platform::native::raiseLastSystemError("CreateWindowExW");
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    turns.reserve(1 << 20);
    sender_ = std::thread([this] {
        while (!stopping_) {
            sent_ = BenchClock::now().time_since_epoch().count();
            SendMessageW(window_, probeMessage, 0, 0);
        }
        stopped_ = true;
    });
}

TurnProbe::~TurnProbe()
{
    stopping_ = true;
    // The sender may wait on its last message: this thread takes it.
    while (!stopped_) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_SENDMESSAGE);
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    // Joined before the window goes, so no message is sent to a destroyed window.
    sender_.join();
    DestroyWindow(window_);
}

LRESULT CALLBACK TurnProbe::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != probeMessage)
        return DefWindowProcW(window, message, wParam, lParam);
    auto* const probe = reinterpret_cast<TurnProbe*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (probe != nullptr) {
        const BenchClock::time_point sent{BenchClock::duration(probe->sent_.load())};
        probe->turns.push_back({sent, BenchClock::now()});
    }
    return 0;
}
