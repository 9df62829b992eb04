// The window's pictures against the bitmaps it showed before it carried them
// as PNG: the English ones kept in assets/ and png2bmp's of each translated
// one, which this test program carries as bitmap resources under the names
// the window asks for. In English and in every catalogue: each picture as the
// program decodes it, and as the real window draws it at each dpi it supports.
#include "CarriedPicture.h"
#include "Form1Window.h"
#include "Utf16.h"
#include "Win32Picture.h"
#include "platform/Native.h"
#include "platform/Translation.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

struct DeleteBitmap {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using Bitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, DeleteBitmap>;

// A bitmap's pixels: 24-bit rows top to bottom, each padded to four bytes.
struct Pixels {
    LONG width = 0;
    LONG height = 0;
    std::vector<BYTE> bytes;
};

LONG strideOf(LONG width)
{
    return (width * 3 + 3) / 4 * 4;
}

BITMAPINFO topDown24(LONG width, LONG height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

SIZE sizeOf(HBITMAP bitmap)
{
    BITMAP description{};
    EXPECT_NE(GetObjectW(bitmap, sizeof description, &description), 0);
    return {description.bmWidth, description.bmHeight};
}

Pixels pixelsOf(HBITMAP bitmap)
{
    const SIZE size = sizeOf(bitmap);
    Pixels pixels{size.cx, size.cy, std::vector<BYTE>(static_cast<std::size_t>(strideOf(size.cx) * size.cy))};
    BITMAPINFO info = topDown24(size.cx, size.cy);
    const HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(size.cy), pixels.bytes.data(), &info,
                               DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(rows, size.cy);
    return pixels;
}

// "" where the two are the same; else where and how they differ.
std::string difference(const Pixels& shown, const Pixels& expected)
{
    std::ostringstream report;
    if (shown.width != expected.width || shown.height != expected.height) {
        report << shown.width << "x" << shown.height << " pixels, not " << expected.width << "x" << expected.height;
        return report.str();
    }
    const LONG stride = strideOf(shown.width);
    int differing = 0;
    for (LONG y = 0; y < shown.height; ++y)
        for (LONG x = 0; x < shown.width; ++x) {
            const auto at = static_cast<std::size_t>(y * stride + x * 3);
            if (std::equal(shown.bytes.begin() + at, shown.bytes.begin() + at + 3, expected.bytes.begin() + at))
                continue;
            if (differing++ == 0)
                report << "first at (" << x << ", " << y << "): BGR " << int{shown.bytes[at]} << ","
                       << int{shown.bytes[at + 1]} << "," << int{shown.bytes[at + 2]} << ", not "
                       << int{expected.bytes[at]} << "," << int{expected.bytes[at + 1]} << ","
                       << int{expected.bytes[at + 2]} << "; ";
        }
    if (differing > 0)
        report << differing << " pixels differ";
    return report.str();
}

std::string lowercase(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

BOOL CALLBACK addName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names)
{
    if (!IS_INTRESOURCE(name))
        reinterpret_cast<std::set<std::string>*>(names)->insert(lowercase(narrow(name)));
    return TRUE;
}

// The names of the bitmaps the window showed before, as the resource table
// keeps them (in capitals, lowered here).
std::set<std::string> namesShownBefore()
{
    std::set<std::string> names;
    // RT_BITMAP, in the wide form this build's headers do not choose.
    EXPECT_TRUE(EnumResourceNamesW(nullptr, MAKEINTRESOURCEW(2), addName, reinterpret_cast<LONG_PTR>(&names)));
    return names;
}

Bitmap bitmapNamed(const std::string& name)
{
    return Bitmap(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), widen(name).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

// The bitmap the window showed for `row` with `catalogue` in use (empty for
// English), loaded as it loaded it, and its name.
std::pair<std::string, Bitmap> shownBefore(const std::string& catalogue, const Component& row)
{
    const std::string picture(row.picture);
    if (!catalogue.empty()) {
        const std::string translated = catalogue + "/" + picture;
        if (Bitmap bitmap = bitmapNamed(translated))
            return {translated, std::move(bitmap)};
    }
    Bitmap bitmap = bitmapNamed(picture);
    EXPECT_TRUE(bitmap) << picture;
    return {picture, std::move(bitmap)};
}

// English, then every catalogue.
std::vector<std::string> languages()
{
    std::vector<std::string> all{"C"};
    for (const std::string& name : platform::native::catalogueNames())
        all.push_back(name);
    return all;
}

std::vector<const Component*> pictureRows()
{
    std::vector<const Component*> rows;
    for (const Component& row : form1Layout)
        if (row.kind == ComponentKind::Picture)
            rows.push_back(&row);
    return rows;
}

// What `paint` draws into a 24-bit bitmap of `size`, laid first with a colour
// no picture has at its corner, so that a picture not drawn shows.
Pixels painted(SIZE size, const std::function<void(HDC)>& paint)
{
    BITMAPINFO info = topDown24(size.cx, size.cy);
    void* bits = nullptr;
    const Bitmap target(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    EXPECT_TRUE(target);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, target.get());
    const HBRUSH unpainted = CreateSolidBrush(RGB(255, 0, 255));
    const RECT all{0, 0, size.cx, size.cy};
    FillRect(dc, &all, unpainted);
    DeleteObject(unpainted);
    paint(dc);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return pixelsOf(target.get());
}

// The picture each row shows, as the program decodes it: the very pixels of
// the bitmap the window showed before, in English and every catalogue; and
// every one of those bitmaps is among them, so no translated picture has gone
// missing from the program.
TEST(PicturesTest, EachPictureDecodesToTheBitmapTheWindowShowedBefore)
{
    std::set<std::string> compared;
    for (const std::string& language : languages()) {
        const std::string catalogue = platform::useLanguage({language});
        for (const Component* row : pictureRows()) {
            auto [name, before] = shownBefore(catalogue, *row);
            ASSERT_TRUE(before) << name;
            const Bitmap decoded(loadPicture(*row));
            EXPECT_EQ(difference(pixelsOf(decoded.get()), pixelsOf(before.get())), "") << language << ": " << name;
            compared.insert(lowercase(name));
        }
    }
    platform::useLanguage({"C"});
    EXPECT_EQ(compared, namesShownBefore());
    // English's four and three in each catalogue with pictures of its own.
    EXPECT_GE(compared.size(), 4u + 3u);
}

// Each picture control of the real window, drawn by the window into a
// bitmap as it draws on the screen, against the bitmap it showed before
// drawn so; in English and every catalogue, at 96, 144 and 192 dpi.
TEST(PicturesTest, TheWindowShowsEachPictureAsBeforeAtEveryDpi)
{
    for (const std::string& language : languages()) {
        const std::string catalogue = platform::useLanguage({language});
        Form1Window window;
        for (const UINT dpi : {96U, 144U, 192U}) {
            RECT frame{};
            ASSERT_TRUE(GetWindowRect(window.handle(), &frame));
            SendMessageW(window.handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
            for (const Component* row : pictureRows()) {
                const HWND control = window.control(row->name);
                RECT client{};
                ASSERT_TRUE(GetClientRect(control, &client));
                const SIZE size{client.right, client.bottom};
                const Pixels shown = painted(size, [control](HDC dc) {
                    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
                });
                auto [name, before] = shownBefore(catalogue, *row);
                ASSERT_TRUE(before) << name;
                const Pixels expected = painted(size, [&before, dpi, &client](HDC dc) {
                    drawPicture(dc, before.get(), sizeOf(before.get()), dpi, client);
                });
                EXPECT_EQ(difference(shown, expected), "")
                    << language << " at " << dpi << " dpi: " << row->name << " (" << name << ")";
            }
        }
    }
    platform::useLanguage({"C"});
}

}  // namespace
