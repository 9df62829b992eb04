#pragma once

#include "filelist/FileListModel.h"
#include "platform/Form.h"
#include "platform/OpenDialog.h"

#include <QByteArray>

#include <memory>

namespace Ui {
class TForm1;
}

// The wizard window: welcome, add files, process, finish. Its components and
// their places live in Unit1.ui; this class holds the handlers and the erase run.
class TForm1 : public platform::TForm {
    Q_OBJECT
public:
    enum Page { WelcomePage, AddFilesPage, ProcessPage, FinishPage };

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    void setCaptions();
    // One erase run over the entries listed when it starts.
    void wipeFiles();
    // Erases one file; shows the erase failure message itself and reports
    // whether the file is gone.
    bool eraseFile(const QByteArray& path);

    const FileListModel& fileList() const;

private:
    void FormCreate();
    void btnBackClick();
    void btnNextClick();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

    int pageIndex() const;
    void setPageIndex(int index);
    void centreOnScreen();

    std::unique_ptr<Ui::TForm1> ui;
    FileListModel entries_;
    platform::TOpenDialog OpenDialog1;
};
