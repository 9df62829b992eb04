#pragma once

#include "FormLayout.h"

#include <windows.h>

#include <string>

// What a screen reader is told of a picture: that it is one, its name, and
// the description of what it shows, as the window's description gives them.
// The system's own accessible object of the control answers everything else
// (place, state, parent), so the picture moves and hides as the control does.
class AccessiblePicture {
public:
    AccessiblePicture(HWND picture, const Component& row);
    AccessiblePicture(const AccessiblePicture&) = delete;
    AccessiblePicture& operator=(const AccessiblePicture&) = delete;
    ~AccessiblePicture();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
    LRESULT answerObjectRequest(WPARAM wParam) const;

    HWND picture_;
    std::wstring name_;
    std::wstring description_;
};
