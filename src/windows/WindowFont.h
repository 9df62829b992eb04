#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

// The window's font: Tahoma, 11 pixels high at 96 dpi, scaled to the
// window's dpi. Where Tahoma is missing the system picks its nearest.
class WindowFont {
public:
    explicit WindowFont(UINT dpi);

    HFONT handle() const { return font_.get(); }

private:
    struct Delete {
        void operator()(HFONT font) const { DeleteObject(font); }
    };
    std::unique_ptr<std::remove_pointer_t<HFONT>, Delete> font_;
};
