#include "Win32Picture.h"

#include "DeviceContext.h"
#include "DpiScaling.h"
#include "Utf16.h"
#include "platform/Native.h"
#include "platform/Translation.h"

#include <functional>

using platform::native::raiseLastSystemError;

namespace {

// The picture in the user's language where the program carries one (named
// after the catalogue and the file: "de/welcome.bmp"), else the .ui's own.
HBITMAP loadPicture(const Component& row)
{
    const HMODULE program = GetModuleHandleW(nullptr);
    const std::string picture(row.picture);
    const std::function<bool(const std::string&)> exists = [program](const std::string& name) {
        // RT_BITMAP, in the wide form this build's headers do not choose.
        return FindResourceW(program, widen(name).c_str(), MAKEINTRESOURCEW(2)) != nullptr;
    };
    const std::string chosen = platform::pictureInLanguage(picture, exists);
    const std::wstring name = widen(chosen);
    const wchar_t* const resource = chosen == picture ? MAKEINTRESOURCEW(row.resource) : name.c_str();
    return static_cast<HBITMAP>(LoadImageW(program, resource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

}  // namespace

Win32Picture::Win32Picture(HWND picture, const Component& row)
    : accessible_(picture, row),
      bitmap_(loadPicture(row))
{
    if (bitmap_ == nullptr)
        raiseLastSystemError("LoadImageW");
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
    const HDC target = item.hDC;
    const int width = scaled(size_.cx, dpi);
    const int height = scaled(size_.cy, dpi);
    {
        const MemoryDc source(target);
        const Selection picture(source.handle(), bitmap_);
        BOOL drawn = FALSE;
        if (dpi == designDpi) {
            drawn = BitBlt(target, 0, 0, width, height, source.handle(), 0, 0, SRCCOPY);
        } else {
            SetStretchBltMode(target, HALFTONE);
            SetBrushOrgEx(target, 0, 0, nullptr);
            drawn = StretchBlt(target, 0, 0, width, height, source.handle(), 0, 0, size_.cx, size_.cy, SRCCOPY);
        }
        if (!drawn)
            raiseLastSystemError("StretchBlt");
    }
    const RECT& control = item.rcItem;
    const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    const RECT right{width, control.top, control.right, control.bottom};
    const RECT below{control.left, height, width, control.bottom};
    for (const RECT& uncovered : {right, below})
        if (!IsRectEmpty(&uncovered))
            FillRect(target, &uncovered, face);
}
