#pragma once

#include "BareWindow.h"
#include "FileDetails.h"

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

// The least any program showing the file list asks of Windows: a bare window
// holding an owner-data list view in report view, of the program's list's
// size, styles, font, columns and column widths, answering each text the view
// asks for from strings made beforehand: a path as listed, in UTF-8, turned
// into the view's buffer as it is asked for. The floor the list's add and scroll
// are measured against. Hidden until shown.
class BareListView {
public:
    // Like the program's list view `like`, as it stands now.
    explicit BareListView(HWND like);
    BareListView(const BareListView&) = delete;
    BareListView& operator=(const BareListView&) = delete;

    HWND listView() const { return list_; }
    void show() { window_.show(); }
    void hide() { window_.hide(); }

    // The rows the view shows from now on, in this order, each with the
    // details of the same place in `details` (blank where it has none);
    // drawn at the next turn of the message loop.
    void setRows(std::vector<std::string> paths, std::vector<FileDetails> details = {});

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void giveText(NMLVDISPINFOW& request) const;

    BareWindow window_;
    HWND list_ = nullptr;
    std::vector<std::string> paths_;
    std::vector<FileDetails> details_;
};
