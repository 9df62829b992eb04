#include "WindowFont.h"

#include "DpiScaling.h"
#include "Look.h"
#include "Utf16.h"
#include "platform/Native.h"

WindowFont::WindowFont(UINT dpi)
    : font_(CreateFontW(-scaled(windowFontPixels, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                        widen(windowFontFamily).c_str()))
{
    if (!font_)
        platform::native::raiseLastSystemError("CreateFontW");
}
