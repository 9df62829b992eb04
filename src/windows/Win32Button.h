#pragma once

#include "Components.h"
#include "FormLayout.h"

#include <windows.h>

// A push button. Its caption marks its access key with "&", which the system
// underlines and answers to with Alt. Hidden with the keyboard focus, it hands
// the focus to `focusHeir`.
class Win32Button final : public TButton {
public:
    static HWND create(const Component& row, HWND parent, int id);

    Win32Button(HWND button, HWND focusHeir) : button_(button), focusHeir_(focusHeir) {}
    void setVisible(bool visible) override;
    std::string Caption() const override;
    void setCaption(const std::string& caption) override;

private:
    HWND button_;
    HWND focusHeir_;
};
