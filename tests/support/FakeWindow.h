#pragma once

#include "Components.h"
#include "Unit1.h"
#include "support/Hooks.h"

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Form1 without a toolkit: each component remembers what the handlers made of
// it, so the behaviour both programs share is tested the same way on both
// systems. Clicks reach the handlers only through buttons that are shown.
class FakeWindow {
public:
    struct Caption final : TWindow {
        void setCaption(const std::string& text) override { caption = text; }
        void show() override { shown = true; }
        // Counts nested busy requests: on, on, off leaves 1, and 0 means that as many were ended
        // as begun.
        void showBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
        std::string caption;
        bool shown = false;
        int busyDepth = 0;
    };
    struct Notebook final : TNotebook {
        int PageIndex() const override { return page; }
        void showPage(int index) override { page = index; }
        int page = 0;
    };
    struct Button final : TButton {
        explicit Button(std::string text) : caption(std::move(text)) {}
        void setVisible(bool shown) override { visible = shown; }
        std::string Caption() const override { return caption; }
        void setCaption(const std::string& text) override { caption = text; }
        bool visible = true;
        std::string caption;
    };
    struct ListView final : TListView {
        // The set gives the rows in ascending order without duplicates, whatever order a test
        // named them in.
        std::vector<int> selectedRows() const override { return {selected.begin(), selected.end()}; }
        void setCurrentRow(int row) override { currentRow = row; }
        std::set<int> selected;
        int currentRow = -1;
    };
    struct ProgressBar final : TProgressBar {
        int Position() const override { return position; }
        void setPosition(int value) override { position = value; }
        void setMax(int value) override { maximum = value; }
        int position = 0;
        int maximum = 100;
    };
    struct Label final : TLabel {
        explicit Label(std::string text) : caption(std::move(text)) {}
        void setCaption(const std::string& text) override { caption = text; }
        void setVisible(bool shown) override { visible = shown; }
        std::string caption;
        bool visible = true;
    };
    struct Image final : TImage {
        void setVisible(bool shown) override { visible = shown; }
        bool visible = true;
    };
    // Keeps the lines it was last told to show.
    struct ListBox final : TListBox {
        void setVisible(bool shown) override { visible = shown; }
        void showEntries(const NotErasedList& list) override
        {
            lines.clear();
            for (int row = 0; row < list.count(); ++row)
                lines.push_back(list.line(row));
        }
        bool visible = true;
        std::vector<std::string> lines;
    };
    struct Chooser final : platform::FileChooser {
        // Throws so that a test fails loudly if a call gets past the hook that ChooserScript
        // installs.
        std::vector<std::string> chooseFiles() override { throw std::logic_error("the chooser's hook answers"); }
    };

    // FormCreate runs once all the members are built, so the components and hooks are already in
    // place for it.
    FakeWindow() { form.FormCreate(); }

    void clickNext() { click(btnNext, &TForm1::btnNextClick); }
    void clickBack() { click(btnBack, &TForm1::btnBackClick); }
    void clickExit() { form.Button3Click(); }
    void addFiles(std::vector<std::string> files)
    {
        onAddFilesPage();
        // Queued after the page check, so a refused action leaves no choice behind for a later
        // one.
        chooser.queue(std::move(files));
        form.Button4Click();
    }
    void removeSelected(std::set<int> rows)
    {
        onAddFilesPage();
        // Replaces the whole earlier selection; an empty set stands for a click with nothing
        // selected.
        ListView1.selected = std::move(rows);
        form.Button5Click();
    }
    void clearList()
    {
        onAddFilesPage();
        form.Button6Click();
    }

    int page() const { return Notebook1.page; }
    std::vector<std::string> entries() const
    {
        // The texts are copied, so the result stays as it was when the list changes later.
        std::vector<std::string> texts;
        for (int row = 0; row < form.fileList().count(); ++row)
            texts.emplace_back(form.fileList().text(row));
        return texts;
    }

    Caption Form1;
    Notebook Notebook1;
    Button btnBack{"&Back"};
    Button btnNext{"&Next"};
    ListView ListView1;
    Chooser OpenDialog1;
    ProgressBar ProgressBar1;
    Label Label1{"Total files"};
    Image Image4;
    Label Label2{""};
    ListBox ListBox1;
    MessageRecorder messages;
    ChooserScript chooser;
    // Declared last because it is given the components above: they are built before it and
    // destroyed after it, and so are the message and chooser hooks.
    TForm1 form{{Form1, Notebook1, btnBack, btnNext, ListView1, OpenDialog1, ProgressBar1, Label1, Image4, Label2,
                 ListBox1}};

private:
    // The handler comes as a member pointer so that Next and Back share one check. A hidden button
    // throws with its current caption, for example "&Back is not on screen".
    void click(const Button& button, void (TForm1::*handler)())
    {
        if (!button.visible)
            throw std::logic_error(button.caption + " is not on screen");
        (form.*handler)();
    }
    void onAddFilesPage() const
    {
        if (page() != TForm1::AddFilesPage)
            throw std::logic_error("the list's buttons are on the add-files page only");
    }
};
