#pragma once

#include "Components.h"
#include "FormLayout.h"

#include <windows.h>
#include <commctrl.h>

#include <vector>

// A list view in report view with one column and no header, holding no rows
// of its own: it asks for each line as it draws, so ten thousand lines cost
// no more to show than ten. Several lines can be selected; Ctrl+C and the
// context menu's Copy put the selected lines, or all of them when none is
// selected, on the clipboard as plain text.
class Win32ListBox final : public TListBox {
public:
    static HWND create(const Component& row, HWND parent, int id);

    explicit Win32ListBox(HWND list) : list_(list) {}
    HWND handle() const { return list_; }

    void setVisible(bool visible) override;
    void showEntries(const NotErasedList& list) override;

    // Answers the view's notification `header`; 0 for those it leaves alone.
    LRESULT answer(NMHDR& header) const;
    // The menu asked for at `where` (screen pixels; -1, -1 from the keyboard).
    void offerMenu(POINT where) const;
    // The column takes the width beside the scroll bar, if one shows.
    void fitColumn();

private:
    void copy() const;

    HWND list_;
    const NotErasedList* entries_ = nullptr;
    int count_ = 0;
};
