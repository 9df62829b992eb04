#pragma once

#include "FileListModel.h"
#include "QtComponents.h"
#include "Unit1.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class TForm1;
}

// Form1 on Qt: the widgets Unit1.ui describes, their events wired to the
// handlers of TForm1, and the chooser and close box as the toolkit gives them.
class Form1Window final : public QWidget, private platform::FileChooser {
    Q_OBJECT
public:
    explicit Form1Window(QWidget* parent = nullptr);
    ~Form1Window() override;

    TForm1& form();
    const FileList& fileList() const;

protected:
    // The close box asks the application to end, like Exit; the window
    // itself stays until the main loop has ended.
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<std::string> chooseFiles() override;
    // Ctrl+V: the files a file manager copied, as if dropped on the list.
    void pasteFiles();
    void centreOnScreen();
    // The pictures with words in them, in the language of the catalogue in
    // use where it has them.
    void showPicturesInLanguage();

    std::unique_ptr<Ui::TForm1> ui;
    std::optional<QtWindow> window_;
    std::optional<QtNotebook> notebook_;
    std::optional<QtButton> back_;
    std::optional<QtButton> next_;
    std::optional<QtListView> listView_;
    std::optional<QtProgressBar> progressBar_;
    std::optional<QtLabel> label_;
    std::optional<QtImage> picture_;
    std::optional<QtLabel> notErasedLine_;
    std::optional<QtListBox> notErased_;
    std::optional<TForm1> form_;
    std::optional<FileListModel> model_;
};

// The main window, once the application has created it.
Form1Window& mainForm();
// The same, or null before the application has created it and after it
// has released it.
QWidget* mainWindowIfAny();
