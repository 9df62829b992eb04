/*
 * Makes one child control from a layout row, raising the system's error if the window cannot be
 * created, so callers need not test the handle for null.
 */
#include "ChildWindow.h"

#include "FormText.h"
#include "TextDirection.h"
#include "Utf16.h"
#include "platform/Native.h"

HWND createChild(const Component& row, HWND parent, int id, const wchar_t* windowClass, DWORD style, DWORD exStyle)
{
    // A negative tabOrder keeps the keyboard's Tab from stopping here; 0 already counts as a place
    // in the order.
    const DWORD tabStop = row.tabOrder >= 0 ? WS_TABSTOP : 0;
    const std::wstring text = widen(formText(row.caption.empty() ? row.accessibleName : row.caption));
    // A control's menu handle is its id.
    const auto menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
    const HWND child = CreateWindowExW(exStyle, windowClass, text.c_str(),
                                       WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | tabStop | style, 0, 0, 0, 0, parent,
                                       menu, GetModuleHandleW(nullptr), nullptr);
    if (child == nullptr)
        platform::native::raiseLastSystemError("CreateWindowExW");
    return child;
}

DWORD sentenceReading()
{
    return rightToLeft() ? WS_EX_RTLREADING : 0;
}
