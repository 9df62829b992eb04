/*
 * Runs a four-page wizard that collects files in a list and erases them. Next and Back move the
 * page index, then setCaptions fits the buttons to the new page. Arriving on the process page
 * through Next starts wipeFiles, which hands the entries one by one to eraseFile and counts its
 * successes. The run processes window messages between files, so button handlers can change the
 * list while it is under way.
 */
#include "Unit1.h"

#include "ui_Unit1.h"

#include "platform/Application.h"
#include "platform/FileCalls.h"
#include "platform/Messages.h"
#include "platform/WindowFont.h"

#include <QHeaderView>
#include <QScreen>

#include <algorithm>
#include <array>

using platform::Application;
using platform::ShowMessage;

namespace {

const char* const windowCaption = "Brisvane  v1.02";
const char* const emptyListMessage = "Please add files to erase.";
// This text and the next are Cyrillic and must be read with fromUtf8; fromLatin1, used for the
// ASCII ones, would garble them.
const char* const eraseFailureMessage = "Движа глюка, аднака!!!";
const char* const runFailureMessage = "Ботва, однако!";

struct PageButtons {
    bool backVisible;
    const char* nextCaption;
};
// Indexed by page.
constexpr std::array<PageButtons, 4> pageButtons{{
    {false, "&Next"},
    {true, "&Next"},
    {true, "&Next"},
    {true, "&Close"},
}};
// Must equal the last page's caption in pageButtons: btnNextClick compares the button's text with
// it before closing the program.
const char* const closeCaption = "&Close";

QString resultLine(int wiped)
{
    return QStringLiteral("Process Complete. %1 files wiped. Click Next to continue.").arg(wiped);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : platform::TForm(parent), ui(std::make_unique<Ui::TForm1>())
{
    // The pictures are compiled into the core library, and a static library's
    // resources register only when asked to.
    Q_INIT_RESOURCE(pictures);
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Set before the row height is worked out below, which is measured from this font.
    setFont(platform::windowFont());

    ui->ListView->setModel(&entries_);
    ui->ListView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The columns share the width; a long path keeps its file name in sight.
    ui->ListView->setTextElideMode(Qt::ElideMiddle);
    QHeaderView* rows = ui->ListView->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // One fixed height for all rows: a font 16 pixels high gives rows of 20.
    rows->setDefaultSectionSize(fontMetrics().height() + 4);

    connect(ui->btnBack, &QPushButton::clicked, this, &TForm1::btnBackClick);
    connect(ui->btnNext, &QPushButton::clicked, this, &TForm1::btnNextClick);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(ui->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(ui->Button6, &QPushButton::clicked, this, &TForm1::Button6Click);

    centreOnScreen();
    FormCreate();
}

// Defaulted here, where ui_Unit1.h has made Ui::TForm1 complete; unique_ptr cannot delete the type
// the header merely declares.
TForm1::~TForm1() = default;

const FileListModel& TForm1::fileList() const
{
    return entries_;
}

int TForm1::pageIndex() const
{
    return ui->Notebook1->currentIndex();
}

void TForm1::setPageIndex(int index)
{
    // The container ignores an index outside its pages, so Next on the last
    // page and Back on the first leave the page as it is.
    ui->Notebook1->setCurrentIndex(index);
}

void TForm1::centreOnScreen()
{
    // With an available area of 1920 by 1080 at the origin and a window of 500 by 400, the centres
    // are (959, 539) and (249, 199), so the window moves to (710, 340).
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm1::FormCreate()
{
    setPageIndex(WelcomePage);
    setCaptions();
    setWindowTitle(QString::fromUtf8(windowCaption));
}

void TForm1::setCaptions()
{
    const int page = pageIndex();
    if (page < 0 || page >= static_cast<int>(pageButtons.size()))
        return;
    const PageButtons& buttons = pageButtons[static_cast<std::size_t>(page)];
    ui->btnBack->setVisible(buttons.backVisible);
    ui->btnNext->setText(QString::fromLatin1(buttons.nextCaption));
}

void TForm1::btnNextClick()
{
    if (pageIndex() == AddFilesPage && entries_.count() < 1) {
        ShowMessage(QString::fromLatin1(emptyListMessage));
        return;
    }
    if (pageIndex() == FinishPage && ui->btnNext->text() == QLatin1String(closeCaption))
        Application.Terminate();
    setPageIndex(pageIndex() + 1);
    setCaptions();
    // Tested after the page and captions have changed, so the process page is already current
    // while the run reports its progress.
    if (pageIndex() == ProcessPage)
        wipeFiles();
}

void TForm1::btnBackClick()
{
    setPageIndex(pageIndex() - 1);
    setCaptions();
    if (pageIndex() == AddFilesPage)
        entries_.clear();
}

void TForm1::Button3Click()
{
    Application.Terminate();
}

void TForm1::Button4Click()
{
    OpenDialog1.Execute(this);
    // The exchange leaves Files empty, so paths already added cannot be added again from a
    // leftover list.
    entries_.add(std::exchange(OpenDialog1.Files, {}));
}

void TForm1::Button5Click()
{
    QList<int> selected;
    for (const QModelIndex& row : ui->ListView->selectionModel()->selectedRows())
        selected.append(row.row());
    if (selected.isEmpty())
        return;
    // Taken before selected is moved away. With rows 2 and 3 removed from five, three remain and
    // row 2, the former row 4, becomes current; with rows 3 and 4 removed, min(3, 2) gives the new
    // last row.
    const int firstRemoved = *std::min_element(selected.cbegin(), selected.cend());
    entries_.remove(std::move(selected));
    // Keep the keyboard where the removed lines were, not at the end of the list.
    const QModelIndex next = entries_.index(std::min(firstRemoved, entries_.count() - 1), 0);
    ui->ListView->selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
}

void TForm1::Button6Click()
{
    entries_.clear();
}

void TForm1::wipeFiles()
{
    // Fixed at the start, since the count can change while messages are processed.
    const int turns = entries_.count();
    // Entries added from here on (after Back emptied the list) are not this run's.
    const FileListModel::Stamp runStart = entries_.nextStamp();
    ui->ProgressBar1->setValue(0);
    ui->ProgressBar1->setMaximum(turns);
    int wiped = 0;
    for (int turn = 0; turn < turns; ++turn) {
        try {
            if (eraseFile(entries_.entryAddedBefore(turn, runStart)))
                ++wiped;
            // Advances for a refused file too, while wiped does not: five entries with two refused
            // fill the bar to 5 and report 3 files wiped.
            ui->ProgressBar1->setValue(ui->ProgressBar1->value() + 1);
            Application.ProcessMessages();
        } catch (...) {
            // A turn that failed outside eraseFile: the run goes on with the next one.
            ShowMessage(QString::fromUtf8(runFailureMessage));
        }
    }
    ui->Label1->setText(resultLine(wiped));
    ui->Label1->adjustSize();
}

// Returns true when all three calls came back without throwing. Any exception from them ends here
// as a message and false, so wipeFiles goes on to the next entry.
bool TForm1::eraseFile(const QByteArray& path)
{
    try {
        platform::openForTruncating(path).close();
        platform::openForTruncating(path).close();
        platform::deleteFile(path);
        return true;
    } catch (...) {
        ShowMessage(QString::fromUtf8(eraseFailureMessage));
        return false;
    }
}
