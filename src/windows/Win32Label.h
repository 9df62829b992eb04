#pragma once

#include "Components.h"
#include "FormLayout.h"

#include <windows.h>

#include <string>

// A one-line static text that takes the size of its text in its font,
// keeping its top-left corner: a longer text makes it grow to the right.
class Win32Label final : public TLabel {
public:
    static HWND create(const Component& row, HWND parent, int id);

    explicit Win32Label(HWND label) : label_(label) {}
    void setCaption(const std::string& caption) override;
    void setVisible(bool visible) override;
    // Again after the font changed.
    void fitToText();

private:
    void sizeTo(const std::wstring& text);

    HWND label_;
};
