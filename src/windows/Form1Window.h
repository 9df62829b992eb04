#pragma once

#include "FileDropTarget.h"
#include "FileListBinding.h"
#include "OwnerDrawn.h"
#include "Unit1.h"
#include "Unit1Layout.h"
#include "Win32Button.h"
#include "Win32Image.h"
#include "Win32Label.h"
#include "Win32ListBox.h"
#include "Win32ListView.h"
#include "Win32Notebook.h"
#include "Win32ProgressBar.h"
#include "Win32Window.h"
#include "WindowFont.h"

#include <windows.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

// Form1 on Win32: the controls of the generated layout, placed and scaled for
// the window's dpi, their events handed to TForm1's handlers, the system's
// open-file dialog as the chooser, files dropped on the list or pasted with
// Ctrl+V handed to the form, and so are files another start hands over; the
// close box asks the application to end.
class Form1Window final : private platform::FileChooser {
public:
    Form1Window();
    Form1Window(const Form1Window&) = delete;
    Form1Window& operator=(const Form1Window&) = delete;
    ~Form1Window() override;

    HWND handle() const { return window_; }
    // The control that Unit1.ui names `name`; throws when there is none.
    HWND control(std::string_view name) const;
    TForm1& form() { return *form_; }

    // Turns a key message for this window or its controls into the window's
    // shortcut it stands for; false when it stands for none.
    bool translateShortcut(MSG& message);

    // Shows the window with the keyboard's focus on Next.
    void show();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void createComponents();
    HWND createComponent(const Component& row, HWND parent, int id);
    // Places, sizes and letters every control for the current dpi.
    void layOut();
    // The window's size around its client area at the current dpi.
    SIZE outerSize() const;
    void centreOnWorkArea();
    void clicked(int id);
    void activated(WPARAM state);
    void dpiChanged(UINT dpi, const RECT& suggested);
    void pageShown();
    void paste();
    // Files another start of the program hands over; false when not taken.
    bool takeHandedOverFiles(const COPYDATASTRUCT& message);

    std::vector<std::string> chooseFiles() override;

    HWND window_ = nullptr;
    UINT dpi_ = 0;
    std::optional<WindowFont> font_;
    // Each row's window; the first is window_ itself.
    std::array<HWND, form1Layout.size()> windows_{};
    std::map<HWND, std::unique_ptr<OwnerDrawn>> drawn_;
    // Where the focus goes back to when the window is active again.
    HWND focusToRestore_ = nullptr;

    std::optional<Win32Window> caption_;
    std::optional<Win32Notebook> notebook_;
    std::optional<Win32Button> back_;
    std::optional<Win32Button> next_;
    std::optional<Win32ListView> listView_;
    std::optional<Win32ProgressBar> progressBar_;
    std::optional<Win32Label> label_;
    std::optional<Win32Image> picture_;
    std::optional<Win32Label> notErasedLine_;
    std::optional<Win32ListBox> notErased_;
    std::optional<TForm1> form_;
    // After the form, so it lets go of the list before the list goes.
    std::optional<FileListBinding> binding_;
    // The list, taking files while the form does.
    std::optional<FileDropTarget> dropTarget_;
};

// The main window, once the application has created it.
extern Form1Window* Form1;
