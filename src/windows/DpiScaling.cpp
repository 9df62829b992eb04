/*
 * Scales design lengths to a dpi and asks the system for a window's dpi and for metrics at a given
 * one. Calls that older systems lack are looked up by name, once each, and kept in function-local
 * statics; where the lookup gives null, an older call stands in. makeProcessDpiAware belongs
 * before any window is created, since awareness is settled early in a process.
 */
#include "DpiScaling.h"

#include "DeviceContext.h"
#include "platform/Native.h"

using platform::native::raiseLastSystemError;

namespace {

// The calls newer than Windows 7, looked up when first needed so that the
// program still starts where they are missing; null there.
template <class Function>
Function* newerUserCall(const char* name)
{
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr)
        raiseLastSystemError("GetModuleHandleW");
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(user32, name)));
}

}  // namespace

int scaled(int length, UINT dpi)
{
    // MulDiv multiplies in 64 bits and rounds to the nearest: 7 at 144 dpi is 10.5 and gives 11.
    return MulDiv(length, static_cast<int>(dpi), static_cast<int>(designDpi));
}

RECT scaled(const Placement& place, UINT dpi)
{
    // With x 3 and width 3 at 144 dpi the edges fall on 5 and 9, and a neighbour at 6 starts on 9
    // too. Scaling the width by itself would give 5 and end at 10, over that neighbour.
    return {scaled(place.x, dpi), scaled(place.y, dpi), scaled(place.x + place.width, dpi),
            scaled(place.y + place.height, dpi)};
}

void makeProcessDpiAware()
{
    static auto* const setContext = newerUserCall<decltype(SetProcessDpiAwarenessContext)>(
        "SetProcessDpiAwarenessContext");
    if (setContext == nullptr) {
        if (!SetProcessDPIAware())
            raiseLastSystemError("SetProcessDPIAware");
        return;
    }
    // The second form of per-monitor awareness came with Windows 10 1703.
    if (setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) ||
        setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE))
        return;
    // Refused because the manifest has already set it.
    if (GetLastError() == ERROR_ACCESS_DENIED)
        return;
    raiseLastSystemError("SetProcessDpiAwarenessContext");
}

UINT dpiOf(HWND window)
{
    static auto* const dpiForWindow = newerUserCall<decltype(GetDpiForWindow)>("GetDpiForWindow");
    if (dpiForWindow != nullptr)
        return dpiForWindow(window);
    const WindowDc screen(nullptr);
    // The fallback is the screen's dpi, the same for every window.
    return static_cast<UINT>(GetDeviceCaps(screen.handle(), LOGPIXELSY));
}

int scrollBarWidth(UINT dpi)
{
    static auto* const metricForDpi = newerUserCall<decltype(GetSystemMetricsForDpi)>("GetSystemMetricsForDpi");
    return metricForDpi != nullptr ? metricForDpi(SM_CXVSCROLL, dpi) : GetSystemMetrics(SM_CXVSCROLL);
}

SIZE frameSize(SIZE client, DWORD style, DWORD exStyle, UINT dpi)
{
    static auto* const adjustForDpi = newerUserCall<decltype(AdjustWindowRectExForDpi)>("AdjustWindowRectExForDpi");
    RECT frame{0, 0, client.cx, client.cy};
    const BOOL adjusted = adjustForDpi != nullptr ? adjustForDpi(&frame, style, FALSE, exStyle, dpi)
                                                  : AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    if (!adjusted)
        raiseLastSystemError("AdjustWindowRectEx");
    // Adjusting moves left and top below zero by the border and caption, so the outer size is the
    // difference of the edges, not right and bottom alone.
    return {frame.right - frame.left, frame.bottom - frame.top};
}
