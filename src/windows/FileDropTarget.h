#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Files dragged from Explorer and dropped on a window. While the window does
// not take them the pointer over it shows that a drop would not be taken.
// It takes the window's procedure and its GWLP_USERDATA for as long as it
// lives: for a control whose owner keeps nothing there.
class FileDropTarget {
public:
    using Handler = std::function<void(std::vector<std::string> paths)>;

    // `dropped` gets the paths of each drop, UTF-8, in the drop's order.
    FileDropTarget(HWND window, Handler dropped);
    FileDropTarget(const FileDropTarget&) = delete;
    FileDropTarget& operator=(const FileDropTarget&) = delete;
    ~FileDropTarget();

    void accept(bool accepting);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_;
    Handler dropped_;
    // The window's own procedure, which every other message goes on to.
    WNDPROC own_ = nullptr;
};
