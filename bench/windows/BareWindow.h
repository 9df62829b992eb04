#pragma once

#include <windows.h>

// A window with no frame, caption or menu over the screen rectangle of
// `like`, hidden until shown: the least a program needs to show one control
// of the same size. Its messages go to `procedure`, with `self` in its user
// data; it is destroyed with the object.
class BareWindow {
public:
    BareWindow(HWND like, WNDPROC procedure, void* self);
    ~BareWindow();
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    HWND handle() const { return window_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Shown without taking the activation from the program's window, and
    // drawn before this returns; hidden again, with what it covered drawn.
    void show() const;
    void hide() const;

    // The object a message of a BareWindow is for, or null before it is set.
    template <class Self>
    static Self* of(HWND window)
    {
        return reinterpret_cast<Self*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    }

private:
    HWND window_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};
