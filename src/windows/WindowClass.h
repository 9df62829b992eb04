#pragma once

#include <windows.h>

// Registers one of the program's window classes: the arrow cursor, the
// button face behind everything. Returns the class's atom, which stands for
// its name.
ATOM registerWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon = nullptr, HICON smallIcon = nullptr);

// What CreateWindowExW takes for the class.
inline const wchar_t* className(ATOM windowClass)
{
    return reinterpret_cast<const wchar_t*>(static_cast<ULONG_PTR>(windowClass));
}
