#include "Win32Picture.h"

#include "CarriedPicture.h"
#include "DeviceContext.h"
#include "DpiScaling.h"
#include "platform/Native.h"

using platform::native::raiseLastSystemError;

void drawPicture(HDC target, HBITMAP bitmap, SIZE size, UINT dpi, const RECT& control)
{
    const int width = scaled(size.cx, dpi);
    const int height = scaled(size.cy, dpi);
    {
        const MemoryDc source(target);
        const Selection picture(source.handle(), bitmap);
        BOOL drawn = FALSE;
        // In a mirrored window the picture takes the mirrored place, and
        // keeps its own drawing.
        constexpr DWORD copy = SRCCOPY | NOMIRRORBITMAP;
        if (dpi == designDpi) {
            drawn = BitBlt(target, 0, 0, width, height, source.handle(), 0, 0, copy);
        } else {
            SetStretchBltMode(target, HALFTONE);
            SetBrushOrgEx(target, 0, 0, nullptr);
            drawn = StretchBlt(target, 0, 0, width, height, source.handle(), 0, 0, size.cx, size.cy, copy);
        }
        if (!drawn)
            raiseLastSystemError("StretchBlt");
    }
    const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    const RECT right{width, control.top, control.right, control.bottom};
    const RECT below{control.left, height, width, control.bottom};
    for (const RECT& uncovered : {right, below})
        if (!IsRectEmpty(&uncovered))
            FillRect(target, &uncovered, face);
}

Win32Picture::Win32Picture(HWND picture, const Component& row)
    : accessible_(picture, row),
      bitmap_(loadPicture(row))
{
    BITMAP description{};
    if (GetObjectW(bitmap_, sizeof description, &description) == 0) {
        DeleteObject(bitmap_);
        raiseLastSystemError("GetObjectW");
    }
    size_ = {description.bmWidth, description.bmHeight};
}

Win32Picture::~Win32Picture()
{
    DeleteObject(bitmap_);
}

void Win32Picture::draw(const DRAWITEMSTRUCT& item, UINT dpi) const
{
    drawPicture(item.hDC, bitmap_, size_, dpi, item.rcItem);
}
