#pragma once

#include "Components.h"
#include "FormLayout.h"

#include <windows.h>

#include <vector>

// The system's list view in report view, with no rows of its own: it asks for
// each row's text as it draws (see FileListBinding). Several rows can be
// selected; the selection stays in sight when the list loses the focus.
class Win32ListView final : public TListView {
public:
    static HWND create(const Component& row, HWND parent, int id);

    explicit Win32ListView(HWND list) : list_(list) {}
    HWND handle() const { return list_; }

    std::vector<int> selectedRows() const override;
    void setCurrentRow(int row) override;

    // The row with the keyboard's focus, or -1.
    int currentRow() const;
    // Moves the focus mark only, leaving the view where it is.
    void markCurrent(int row);
    void unmarkCurrent();
    void select(int row, bool selected);
    // Clears the focus mark too.
    void deselectAll();
    // The row a Shift-click extends the selection from, or -1.
    int selectionMark() const;
    void setSelectionMark(int row);

    // `keepScroll` leaves the rows in view where they are as rows are added.
    void setRowCount(int count, bool keepScroll);
    void removeAllRows();
    // The columns share the width left beside the scroll bar, if one shows.
    void fitColumns();
    void redraw();

private:
    int widthBesideScrollBar() const;
    void pauseDrawing();
    void fitColumnsAndDraw();
    void setState(int row, UINT state, UINT mask);

    HWND list_;
};
