// The window's frame, the place of every component, its font and its keyboard
// order, as a shown window on the offscreen platform has them.
#include "Form1Window.h"
#include "support/ActiveWindow.h"
#include "support/Hooks.h"
#include "support/Paths.h"
#include "support/ShownWindow.h"
#include "support/TempTree.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

// Failure output shows rectangles as numbers.
static void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

namespace {

const QSize clientSize(477, 358);

using WindowLayoutTest = ShownWindowTest;

TEST_F(WindowLayoutTest, ClientAreaHasItsSizeAndCannotBeResized)
{
    EXPECT_EQ(form.size(), clientSize);
    EXPECT_EQ(form.minimumSize(), clientSize);
    EXPECT_EQ(form.maximumSize(), clientSize);
}

TEST_F(WindowLayoutTest, FrameHasACloseBoxButNoMinimizeOrMaximizeBox)
{
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::Window);
    // Without the customize hint the platform adds its default boxes back.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(WindowLayoutTest, OpensCentredOnTheDesktop)
{
    const QPoint desktopCentre = form.screen()->availableGeometry().center();
    const QPoint windowCentre = form.frameGeometry().center();
    // Within the frame's width: where the frame goes is the platform's business.
    EXPECT_LE(std::abs(windowCentre.x() - desktopCentre.x()), 4);
    EXPECT_LE(std::abs(windowCentre.y() - desktopCentre.y()), 4);
}

// Each component on its parent: the window itself or one page of the container.
constexpr int onWindow = -1;

struct Placement {
    const char* name;
    int parentPage;
    QRect geometry;
};

const Placement placements[] = {
    {"Notebook1", onWindow, {0, 0, 477, 318}},
    {"Panel2", onWindow, {0, 318, 477, 4}},
    {"Panel1", onWindow, {0, 322, 477, 36}},
    // The strip's buttons belong to the window and only lie over Panel1.
    {"Button3", onWindow, {8, 327, 75, 25}},
    {"btnBack", onWindow, {304, 327, 75, 25}},
    {"btnNext", onWindow, {391, 327, 75, 25}},
    {"Image3", TForm1::WelcomePage, {0, 0, 477, 318}},
    {"Image1", TForm1::AddFilesPage, {0, 0, 477, 66}},
    {"ListView", TForm1::AddFilesPage, {8, 72, 458, 209}},
    {"Button4", TForm1::AddFilesPage, {8, 286, 75, 25}},
    {"Button5", TForm1::AddFilesPage, {89, 286, 75, 25}},
    {"Button6", TForm1::AddFilesPage, {391, 286, 75, 25}},
    {"Image2", TForm1::ProcessPage, {0, 0, 477, 66}},
    {"Image4", TForm1::ProcessPage, {0, 66, 475, 177}},
    {"ProgressBar1", TForm1::ProcessPage, {16, 272, 443, 17}},
    {"Label1", TForm1::ProcessPage, {16, 295, 46, 13}},
    {"Image5", TForm1::FinishPage, {0, 0, 477, 318}},
};

TEST_F(WindowLayoutTest, EveryComponentSitsAtItsPlaceOnItsParent)
{
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.name);
        QWidget* component = widget(placement.name);
        ASSERT_NE(component, nullptr);
        const QWidget* parent = placement.parentPage == onWindow ? &form : notebook->widget(placement.parentPage);
        EXPECT_EQ(component->parentWidget(), parent);
        EXPECT_EQ(component->geometry(), placement.geometry);
    }
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label1"))->text().toStdString(), "Total files");
}

// The strip's buttons are drawn over the panel, so a click reaches them.
TEST_F(WindowLayoutTest, StripButtonsLieAboveThePanel)
{
    for (const char* name : {"Button3", "btnNext"}) {
        QWidget* strip = widget(name);
        EXPECT_EQ(form.childAt(strip->geometry().center()), strip) << name;
    }
}

// Every page fills the container when it shows; walked with the real buttons.
TEST_F(WindowLayoutTest, EachPageFillsTheContainer)
{
    MessageRecorder messages;
    ChooserScript chooser;
    TempTree tree;
    chooser.queue(stdPaths({tree.write("a", "a")}));
    const auto check = [&](int page) {
        ASSERT_EQ(notebook->currentIndex(), page);
        EXPECT_EQ(notebook->currentWidget()->geometry(), notebook->rect()) << "page " << page;
    };
    check(TForm1::WelcomePage);
    click("btnNext");
    check(TForm1::AddFilesPage);
    click("Button4");
    click("btnNext");
    check(TForm1::ProcessPage);
    click("btnNext");
    check(TForm1::FinishPage);
    EXPECT_TRUE(messages.messages.empty());
}

// The font actually drawn with, not only the one asked for: a missing Tahoma
// would silently fall back to another family.
TEST_F(WindowLayoutTest, EverythingIsDrawnInTahomaElevenPixelsHigh)
{
    std::vector<QWidget*> everything{&form};
    for (QWidget* child : form.findChildren<QWidget*>())
        everything.push_back(child);
    for (const QWidget* each : everything) {
        SCOPED_TRACE(each->metaObject()->className() + std::string(" ") + each->objectName().toStdString());
        const QFontInfo drawn(each->font());
        EXPECT_EQ(drawn.family().toStdString(), "Tahoma");
        EXPECT_EQ(drawn.pixelSize(), 11);
        EXPECT_FALSE(drawn.bold());
        EXPECT_FALSE(drawn.italic());
    }
}

// The keyboard order over all pages at once: hidden pages drop out when Tab
// skips what is not shown.
TEST_F(WindowLayoutTest, TabOrderRunsThroughTheStripThenThePageControls)
{
    QWidget* const start = button("btnBack");
    std::vector<std::string> order;
    QWidget* each = start;
    do {
        if (each->focusPolicy() & Qt::TabFocus)
            order.push_back(each->objectName().toStdString());
        each = each->nextInFocusChain();
    } while (each != start);
    EXPECT_EQ(order, (std::vector<std::string>{"btnBack", "btnNext", "Button3", "Button4", "Button5", "Button6",
                                               "ListView", "ListBox1"}));
}

TEST_F(WindowLayoutTest, PicturesLabelBarAndPanelsNeverTakeTheFocus)
{
    for (const char* name : {"Image1", "Image2", "Image3", "Image4", "Image5", "Label1", "Label2", "ProgressBar1",
                             "Panel1", "Panel2", "Notebook1"}) {
        ASSERT_NE(widget(name), nullptr) << name;
        EXPECT_EQ(widget(name)->focusPolicy(), Qt::NoFocus) << name;
    }
}

TEST_F(WindowLayoutTest, FocusStartsOnNext)
{
    ASSERT_TRUE(activated(form));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "btnNext");
}

// Tab from Next goes once round the controls of the page in view and comes
// back to Next: the strip on every page, the list's controls only on page 1,
// the list of files not erased only on a process page that shows it, and the
// lists are left with Tab rather than walked cell by cell.
struct TabRound {
    int page;
    std::vector<std::string> visited;
    bool withFailure = false;  // the run fails on one of its files
};

std::ostream& operator<<(std::ostream& out, const TabRound& round)
{
    return out << "page " << round.page;
}

const TabRound tabRounds[] = {
    {TForm1::WelcomePage, {"Button3", "btnNext"}},
    {TForm1::AddFilesPage, {"Button3", "Button4", "Button5", "Button6", "ListView", "btnBack", "btnNext"}},
    {TForm1::ProcessPage, {"Button3", "btnBack", "btnNext"}},
    {TForm1::ProcessPage, {"Button3", "ListBox1", "btnBack", "btnNext"}, true},
    {TForm1::FinishPage, {"Button3", "btnBack", "btnNext"}},
};

class TabRoundTest : public WindowLayoutTest, public ::testing::WithParamInterface<TabRound> {};

TEST_P(TabRoundTest, TabVisitsThePageControlsInOrder)
{
    const TabRound& round = GetParam();
    MessageRecorder messages;
    ChooserScript chooser;
    TempTree tree;
    // Entries in the list, as a user tabbing through it would have them.
    chooser.queue(stdPaths({tree.write("a", "a"), tree.write("b", "b", round.withFailure ? 0444 : 0644)}));
    ASSERT_TRUE(activated(form));
    if (round.page >= TForm1::AddFilesPage) {
        click("btnNext");
        click("Button4");
    }
    for (int page = TForm1::AddFilesPage; page < round.page; ++page)
        click("btnNext");
    ASSERT_EQ(notebook->currentIndex(), round.page);
    button("btnNext")->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button("btnNext"));

    std::vector<std::string> visited;
    for (std::size_t press = 0; press < round.visited.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ(visited, round.visited);
    EXPECT_EQ(messages.messages.size(), round.withFailure ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Pages, TabRoundTest, ::testing::ValuesIn(tabRounds),
                         [](const ::testing::TestParamInfo<TabRound>& test) {
                             return "Page" + std::to_string(test.param.page) +
                                    (test.param.withFailure ? "WithFailure" : "");
                         });

TEST_F(WindowLayoutTest, ResultLineWidensTheLabelToTheRight)
{
    MessageRecorder messages;
    ChooserScript chooser;
    TempTree tree;
    chooser.queue(stdPaths({tree.write("a", "a")}));
    click("btnNext");
    click("Button4");
    click("btnNext");

    const QLabel* label = form.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_EQ(label->text().toStdString(), "Process Complete. 1 files wiped. Click Next to continue.");
    EXPECT_EQ(label->x(), 16);
    EXPECT_EQ(label->y(), 295);
    EXPECT_GT(label->width(), 46);
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
}

// Each picture component shows its bitmap, stored in the program as a 24-bit
// uncompressed bitmap of the designed size, unscaled from the top-left corner.
struct Picture {
    const char* component;
    const char* resource;
    QSize pixels;
};

const Picture pictures[] = {
    {"Image3", ":/pictures/welcome.bmp", {475, 319}},
    {"Image1", ":/pictures/banner.bmp", {473, 64}},
    {"Image2", ":/pictures/banner.bmp", {473, 64}},
    {"Image4", ":/pictures/process.bmp", {460, 204}},
    {"Image5", ":/pictures/finish.bmp", {475, 319}},
};

std::uint32_t littleEndian(const QByteArray& bytes, int offset, int size)
{
    std::uint32_t value = 0;
    for (int index = size - 1; index >= 0; --index)
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + index]);
    return value;
}

TEST_F(WindowLayoutTest, PicturesAreTheirBitmapsDrawnAtTheirOwnSize)
{
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.component);
        QFile stored(QString::fromLatin1(picture.resource));
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        const QByteArray bytes = stored.readAll();
        ASSERT_GE(bytes.size(), 54);
        EXPECT_EQ(bytes.left(2), "BM");
        EXPECT_EQ(littleEndian(bytes, 18, 4), static_cast<std::uint32_t>(picture.pixels.width()));
        EXPECT_EQ(littleEndian(bytes, 22, 4), static_cast<std::uint32_t>(picture.pixels.height()));
        EXPECT_EQ(littleEndian(bytes, 28, 2), 24u) << "bits per pixel";
        EXPECT_EQ(littleEndian(bytes, 30, 4), 0u) << "compression";

        const auto* label = form.findChild<QLabel*>(QString::fromLatin1(picture.component));
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->hasScaledContents());
        EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        EXPECT_EQ(label->pixmap().toImage(), QImage::fromData(bytes).convertToFormat(label->pixmap().toImage().format()));
    }
}

TEST_F(WindowLayoutTest, ListIsAMultiSelectReportWithFourColumns)
{
    const QTableView* list = form.findChild<QTableView*>(QStringLiteral("ListView"));
    ASSERT_NE(list, nullptr);
    const QAbstractItemModel* model = list->model();
    ASSERT_NE(model, nullptr);
    std::vector<std::string> headers;
    for (int column = 0; column < model->columnCount(); ++column)
        headers.push_back(model->headerData(column, Qt::Horizontal).toString().toStdString());
    EXPECT_EQ(headers, (std::vector<std::string>{"Name", "Size", "Type", "Date"}));
    EXPECT_FALSE(list->horizontalHeader()->isHidden());
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(list->showGrid());
}

}  // namespace
