/*
 * Ties each GDI handle to a scope: constructors acquire it or raise the system's error,
 * destructors give it back.
 */
#include "DeviceContext.h"

#include "platform/Native.h"

using platform::native::raiseLastSystemError;

WindowDc::WindowDc(HWND window) : window_(window), dc_(GetDC(window))
{
    if (dc_ == nullptr)
        raiseLastSystemError("GetDC");
}

WindowDc::~WindowDc()
{
    ReleaseDC(window_, dc_);
}

MemoryDc::MemoryDc(HDC like) : dc_(CreateCompatibleDC(like))
{
    if (dc_ == nullptr)
        raiseLastSystemError("CreateCompatibleDC");
}

MemoryDc::~MemoryDc()
{
    DeleteDC(dc_);
}

Selection::Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object))
{
    if (previous_ == nullptr || previous_ == HGDI_ERROR)
        raiseLastSystemError("SelectObject");
}

Selection::~Selection()
{
    // The device context must still exist here, so a Selection has to end before its WindowDc or
    // MemoryDc.
    SelectObject(dc_, previous_);
}
