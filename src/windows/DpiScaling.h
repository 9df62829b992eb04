#pragma once

#include "FormLayout.h"

#include <windows.h>

// The window is designed at 96 dpi and drawn at its monitor's dpi.
inline constexpr UINT designDpi = USER_DEFAULT_SCREEN_DPI;

int scaled(int length, UINT dpi);
// The placement's edges scaled one by one, so that neighbours stay neighbours.
RECT scaled(const Placement& place, UINT dpi);

// Asks to be told each monitor's dpi rather than be stretched by the system,
// in case the manifest was not read; on systems before Windows 10, for the
// system's dpi.
void makeProcessDpiAware();

UINT dpiOf(HWND window);

// The width of a vertical scroll bar at `dpi`.
int scrollBarWidth(UINT dpi);

// The outer size of a window with these styles whose client area is `client`.
SIZE frameSize(SIZE client, DWORD style, DWORD exStyle, UINT dpi);
