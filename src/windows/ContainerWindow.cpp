/*
 * Gives child controls a parent that relays their reports one level up.
 */
#include "ContainerWindow.h"

#include "ChildWindow.h"
#include "WindowClass.h"

namespace {

LRESULT CALLBACK containerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
        // The answer goes back to the control unchanged, as some WM_NOTIFY codes depend on it.
        return SendMessageW(GetParent(window), message, wParam, lParam);
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

HWND createContainer(const Component& row, HWND parent, int id)
{
    // Static, so that repeated calls register the class once.
    static const ATOM containerClass = registerWindowClass(L"TolmerithContainer", containerProcedure);
    return createChild(row, parent, id, className(containerClass), WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
}
