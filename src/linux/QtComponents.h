#pragma once

#include "Components.h"
#include "NotErasedModel.h"

class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableView;
class QWidget;

// The component roles over Qt's widgets. Each holds the widget the window's
// description created; the window owns both.

class QtWindow final : public TWindow {
public:
    explicit QtWindow(QWidget& widget) : widget_(widget) {}
    void setCaption(const std::string& caption) override;
    void show() override;
    void showBusy(bool busy) override;

private:
    QWidget& widget_;
};

class QtNotebook final : public TNotebook {
public:
    explicit QtNotebook(QStackedWidget& widget) : widget_(widget) {}
    int PageIndex() const override;
    void showPage(int index) override;

private:
    QStackedWidget& widget_;
};

class QtButton final : public TButton {
public:
    explicit QtButton(QPushButton& widget) : widget_(widget) {}
    void setVisible(bool visible) override;
    std::string Caption() const override;
    void setCaption(const std::string& caption) override;

private:
    QPushButton& widget_;
};

class QtProgressBar final : public TProgressBar {
public:
    explicit QtProgressBar(QProgressBar& widget) : widget_(widget) {}
    int Position() const override;
    void setPosition(int position) override;
    void setMax(int maximum) override;

private:
    QProgressBar& widget_;
};

class QtLabel final : public TLabel {
public:
    explicit QtLabel(QLabel& widget) : widget_(widget) {}
    void setCaption(const std::string& caption) override;
    void setVisible(bool visible) override;

private:
    QLabel& widget_;
};

class QtListView final : public TListView {
public:
    explicit QtListView(QTableView& widget) : widget_(widget) {}
    std::vector<int> selectedRows() const override;
    void setCurrentRow(int row) override;

private:
    QTableView& widget_;
};

class QtImage final : public TImage {
public:
    explicit QtImage(QLabel& widget) : widget_(widget) {}
    void setVisible(bool visible) override;

private:
    QLabel& widget_;
};

// The list box over a model of its own; Ctrl+C and the context menu's Copy
// put the selected lines, or all of them when none is selected, on the
// clipboard as plain text.
class QtListBox final : public TListBox {
public:
    explicit QtListBox(QListView& widget);
    void setVisible(bool visible) override;
    void showEntries(const NotErasedList& list) override;

private:
    void copy() const;

    QListView& widget_;
    NotErasedModel model_;
};
