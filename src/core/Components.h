#pragma once

#include "NotErasedList.h"

#include <string>
#include <vector>

// The few things the window's handlers ask of its components, in the terms of
// the component library the program is written against. Each toolkit's window
// provides them over its own controls. Captions are UTF-8.

class TWindow {
public:
    virtual void setCaption(const std::string& caption) = 0;
    // Shows the window and draws it at once, unless it is shown already.
    virtual void show() = 0;
    // The pointer shows the program at work while it keeps taking input;
    // calls nest, each true undone by one false.
    virtual void showBusy(bool busy) = 0;

protected:
    ~TWindow() = default;
};

// The page container: shows one page at a time, drawing no tabs.
class TNotebook {
public:
    virtual int PageIndex() const = 0;
    // Only ever called with a valid page other than the one shown.
    virtual void showPage(int index) = 0;

protected:
    ~TNotebook() = default;
};

class TButton {
public:
    virtual void setVisible(bool visible) = 0;
    virtual std::string Caption() const = 0;
    virtual void setCaption(const std::string& caption) = 0;

protected:
    ~TButton() = default;
};

class TProgressBar {
public:
    virtual int Position() const = 0;
    virtual void setPosition(int position) = 0;
    virtual void setMax(int maximum) = 0;

protected:
    ~TProgressBar() = default;
};

// A one-line label that sizes itself to its text, growing to the right.
class TLabel {
public:
    virtual void setCaption(const std::string& caption) = 0;
    virtual void setVisible(bool visible) = 0;

protected:
    ~TLabel() = default;
};

// The view of the file list; the entries themselves are the form's FileList,
// which the view observes.
class TListView {
public:
    // Selected rows, in any order.
    virtual std::vector<int> selectedRows() const = 0;
    // Puts the keyboard's current row at `row` without changing the selection.
    virtual void setCurrentRow(int row) = 0;

protected:
    ~TListView() = default;
};

// A picture on a page.
class TImage {
public:
    virtual void setVisible(bool visible) = 0;

protected:
    ~TImage() = default;
};

// A read-only list of lines, one per entry of a NotErasedList that it reads
// as it draws; the user can select the lines and copy them.
class TListBox {
public:
    virtual void setVisible(bool visible) = 0;
    // Shows the entries `list` holds now, from the top with nothing selected.
    // Entries added later show only once this is called again.
    virtual void showEntries(const NotErasedList& list) = 0;

protected:
    ~TListBox() = default;
};
