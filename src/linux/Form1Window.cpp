#include "Form1Window.h"

#include "ui_Unit1.h"

#include "DroppedFiles.h"
#include "MirroredPlaces.h"
#include "WindowFont.h"
#include "platform/Application.h"
#include "platform/Translation.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>

#include <utility>

Form1Window::Form1Window(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm1>())
{
    // The pictures are compiled into a static library, whose resources
    // register only when asked to.
    Q_INIT_RESOURCE(pictures);
    ui->setupUi(this);
    // The window takes the toolkit's direction, which the catalogue in use
    // sets: a right-to-left language mirrors it.
    if (layoutDirection() == Qt::RightToLeft)
        mirrorPlaces(*this, *ui->Notebook1);
    showPicturesInLanguage();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(platform::windowFont());

    window_.emplace(*this);
    notebook_.emplace(*ui->Notebook1);
    back_.emplace(*ui->btnBack);
    next_.emplace(*ui->btnNext);
    listView_.emplace(*ui->ListView);
    progressBar_.emplace(*ui->ProgressBar1);
    label_.emplace(*ui->Label1);
    picture_.emplace(*ui->Image4);
    notErasedLine_.emplace(*ui->Label2);
    notErased_.emplace(*ui->ListBox1);
    form_.emplace(TForm1Components{*window_, *notebook_, *back_, *next_, *listView_, *this, *progressBar_, *label_,
                                   *picture_, *notErasedLine_, *notErased_});
    model_.emplace(form_->ListItems());

    ui->ListView->setModel(&*model_);
    ui->ListView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The columns share the width; a long path keeps its file name in sight.
    ui->ListView->setTextElideMode(Qt::ElideMiddle);
    QHeaderView* rows = ui->ListView->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(fontMetrics().height() + 4);

    TForm1& form = *form_;
    connect(ui->btnBack, &QPushButton::clicked, this, [&form] { form.btnBackClick(); });
    connect(ui->btnNext, &QPushButton::clicked, this, [&form] { form.btnNextClick(); });
    connect(ui->Button3, &QPushButton::clicked, this, [&form] { form.Button3Click(); });
    connect(ui->Button4, &QPushButton::clicked, this, [&form] { form.Button4Click(); });
    connect(ui->Button5, &QPushButton::clicked, this, [&form] { form.Button5Click(); });
    connect(ui->Button6, &QPushButton::clicked, this, [&form] { form.Button6Click(); });

    // Files from a file manager: dragged onto the list, or copied in it and
    // pasted with Ctrl+V wherever the keyboard is in the window. The drop
    // target belongs to the list's viewport, the shortcut to the window.
    new FileDropTarget(
        *ui->ListView->viewport(), [&form] { return form.acceptsDroppedFiles(); },
        [&form](std::vector<std::string> paths) { form.addDroppedFiles(std::move(paths)); });
    connect(new QShortcut(QKeySequence::Paste, this), &QShortcut::activated, this, &Form1Window::pasteFiles);

    centreOnScreen();
    form.FormCreate();
}

Form1Window::~Form1Window()
{
    // The view lets go of the model before the model lets go of the list.
    ui->ListView->setModel(nullptr);
}

TForm1& Form1Window::form()
{
    return *form_;
}

const FileList& Form1Window::fileList() const
{
    return form_->fileList();
}

void Form1Window::closeEvent(QCloseEvent* event)
{
    event->ignore();
    platform::Application.Terminate();
}

void Form1Window::pasteFiles()
{
    // The clipboard may belong to another program: not asked unless files
    // would be taken.
    if (!form_->acceptsDroppedFiles())
        return;
    form_->addDroppedFiles(localFilePaths(QGuiApplication::clipboard()->mimeData()));
}

void Form1Window::showPicturesInLanguage()
{
    // The process page's picture has no words: it is the same in every
    // language.
    const std::pair<QLabel*, const char*> pictures[] = {
        {ui->Image3, "welcome.bmp"}, {ui->Image1, "banner.bmp"}, {ui->Image2, "banner.bmp"}, {ui->Image5, "finish.bmp"}};
    const QString folder = QStringLiteral(":/pictures/");
    const auto inResources = [&folder](const std::string& name) {
        return QFile::exists(folder + QString::fromStdString(name));
    };
    for (const auto& [image, name] : pictures) {
        const std::string picture = platform::pictureInLanguage(name, inResources);
        if (picture != name)
            image->setPixmap(QPixmap(folder + QString::fromStdString(picture)));
    }
}

void Form1Window::centreOnScreen()
{
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

std::vector<std::string> Form1Window::chooseFiles()
{
    // The toolkit's own chooser behaves the same on every desktop.
    QFileDialog chooser(this);
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setFileMode(QFileDialog::ExistingFiles);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    if (chooser.exec() != QDialog::Accepted)
        return {};
    std::vector<std::string> files;
    for (const QString& path : chooser.selectedFiles())
        files.push_back(QFile::encodeName(path).toStdString());
    return files;
}
