// Files from a file manager: dragged and dropped on the list (real drag and
// drop events sent to the list's viewport) or copied and pasted with Ctrl+V
// (a real clipboard carrying file URLs).
#include "Form1Window.h"
#include "support/ActiveWindow.h"
#include "support/CollationLocale.h"
#include "support/Expectations.h"
#include "support/Paths.h"
#include "support/ShownWindow.h"
#include "support/TempTree.h"
#include "support/WindowUser.h"

#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Way { Drop, Paste };

// How a file manager puts files on the clipboard or in a drag.
enum class Carrier {
    UriList,       // text/uri-list, as most file managers give files
    GnomeCopied,   // x-special/gnome-copied-files alone, "copy" then one URL a line
    GnomeCut,      // the same for files cut rather than copied
    WebOnly,       // URLs, none of them a local file
    TextOnly,      // a path as plain text, no URL at all
};

const Qt::DropActions fileManagerActions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

std::unique_ptr<QMimeData> carrying(Carrier carrier, const QList<QByteArray>& paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QByteArray& path : paths)
        urls.append(QUrl::fromLocalFile(QFile::decodeName(path)));
    switch (carrier) {
    case Carrier::UriList:
        data->setUrls(urls);
        break;
    case Carrier::GnomeCopied:
    case Carrier::GnomeCut: {
        QByteArray lines = carrier == Carrier::GnomeCut ? "cut" : "copy";
        for (const QUrl& url : urls)
            lines += '\n' + url.toEncoded();
        data->setData(QStringLiteral("x-special/gnome-copied-files"), lines);
        break;
    }
    case Carrier::WebOnly:
        data->setUrls({QUrl(QStringLiteral("https://example.org/a.txt")),
                       QUrl(QStringLiteral("sftp://host/home/u/a.txt"))});
        break;
    case Carrier::TextOnly:
        data->setText(QFile::decodeName(paths.value(0)));
        break;
    }
    return data;
}

class DropAndPasteTest : public ShownWindowTest {
protected:
    void SetUp() override
    {
        ShownWindowTest::SetUp();
        view = form.findChild<QTableView*>(QStringLiteral("ListView"));
        ASSERT_NE(view, nullptr);
    }

    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // From the welcome page to `page`; the process and finish pages are
    // reached through a run over one chosen file.
    void toPage(int page)
    {
        if (page >= TForm1::ProcessPage)
            user.runOver({tree.write("erased-by-the-run", "x")});
        else if (page == TForm1::AddFilesPage)
            user.press("btnNext");
        if (page == TForm1::FinishPage)
            user.press("btnNext");
        ASSERT_EQ(notebook->currentIndex(), page);
        ASSERT_TRUE(user.messages.messages.empty());
    }

    QList<QByteArray> listed() const { return listedPaths(*view); }

    struct Drag {
        bool enterTaken;
        bool moveTaken;
        bool dropTaken;
        Qt::DropAction action;  // what the list told the source it did
    };

    // A file manager's drag over the middle of the list: enter, a move, and
    // the drop (sent even when refused, to show it changes nothing).
    Drag drag(const QMimeData& data, Qt::DropActions actions)
    {
        QWidget* viewport = view->viewport();
        const QPoint middle = viewport->rect().center();
        QDragEnterEvent enter(middle, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(middle + QPoint(1, 1), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QDropEvent drop(QPointF(middle + QPoint(1, 1)), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        return {enter.isAccepted(), move.isAccepted(), drop.isAccepted(), drop.dropAction()};
    }

    void paste(std::unique_ptr<QMimeData> data)
    {
        QGuiApplication::clipboard()->setMimeData(data.release());
        ASSERT_TRUE(activated(form));
        QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
    }

    // Offers `paths` the given way; for a drop, what the drag was told.
    Drag offer(Way way, Carrier carrier, const QList<QByteArray>& paths, Qt::DropActions actions = fileManagerActions)
    {
        if (way == Way::Drop)
            return drag(*carrying(carrier, paths), actions);
        paste(carrying(carrier, paths));
        return {};
    }

    TempTree tree;
    WindowUser user{form};
    QTableView* view = nullptr;
};

// ---------------------------------------------------------------------------
// What is taken, where, and how a file manager may carry it.

struct Offer {
    const char* what;
    Way way;
    int page;
    Carrier carrier;
    Qt::DropActions actions;
    bool taken;
};

std::ostream& operator<<(std::ostream& out, const Offer& offer)
{
    return out << offer.what;
}

const Offer offers[] = {
    {"DropOfAUriList", Way::Drop, TForm1::AddFilesPage, Carrier::UriList, fileManagerActions, true},
    {"DropOfGnomeCopiedFiles", Way::Drop, TForm1::AddFilesPage, Carrier::GnomeCopied, fileManagerActions, true},
    // A file manager that offers only to move its files would delete them
    // once told they moved.
    {"DropThatCanOnlyMove", Way::Drop, TForm1::AddFilesPage, Carrier::UriList, Qt::MoveAction, false},
    {"DropOfWebUrls", Way::Drop, TForm1::AddFilesPage, Carrier::WebOnly, fileManagerActions, false},
    {"DropOfPlainText", Way::Drop, TForm1::AddFilesPage, Carrier::TextOnly, fileManagerActions, false},
    {"DropOnTheWelcomePage", Way::Drop, TForm1::WelcomePage, Carrier::UriList, fileManagerActions, false},
    {"DropOnTheProcessPage", Way::Drop, TForm1::ProcessPage, Carrier::UriList, fileManagerActions, false},
    {"DropOnTheFinishPage", Way::Drop, TForm1::FinishPage, Carrier::UriList, fileManagerActions, false},
    {"PasteOfAUriList", Way::Paste, TForm1::AddFilesPage, Carrier::UriList, {}, true},
    {"PasteOfGnomeCopiedFiles", Way::Paste, TForm1::AddFilesPage, Carrier::GnomeCopied, {}, true},
    // Cut files are only listed here; nothing moves them.
    {"PasteOfGnomeCutFiles", Way::Paste, TForm1::AddFilesPage, Carrier::GnomeCut, {}, true},
    {"PasteOfWebUrls", Way::Paste, TForm1::AddFilesPage, Carrier::WebOnly, {}, false},
    {"PasteOfPlainText", Way::Paste, TForm1::AddFilesPage, Carrier::TextOnly, {}, false},
    {"PasteOnTheWelcomePage", Way::Paste, TForm1::WelcomePage, Carrier::UriList, {}, false},
    {"PasteOnTheProcessPage", Way::Paste, TForm1::ProcessPage, Carrier::UriList, {}, false},
    {"PasteOnTheFinishPage", Way::Paste, TForm1::FinishPage, Carrier::UriList, {}, false},
};

class OfferTest : public DropAndPasteTest, public ::testing::WithParamInterface<Offer> {};

TEST_P(OfferTest, TakesFilesOnlyOnTheAddFilesPage)
{
    const Offer& tried = GetParam();
    const CollationLocale bytes("C");
    ASSERT_TRUE(bytes.active());
    ASSERT_NO_FATAL_FAILURE(toPage(tried.page));
    const QList<QByteArray> before = listed();
    const QList<QByteArray> files = {tree.write("offered one", "1"), tree.write("offered two", "2")};

    const Drag dragged = offer(tried.way, tried.carrier, files, tried.actions);

    if (tried.taken) {
        QList<QByteArray> expected = before + files;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed(), expected);
    } else {
        EXPECT_EQ(listed(), before);
    }
    if (tried.way == Way::Drop) {
        // The cursor shows from the start whether the drop will be taken.
        EXPECT_EQ(dragged.enterTaken, tried.taken);
        EXPECT_EQ(dragged.moveTaken, tried.taken);
        EXPECT_EQ(dragged.dropTaken, tried.taken);
        if (tried.taken) {
            EXPECT_EQ(dragged.action, Qt::CopyAction);
        }
    }
    EXPECT_EQ(tree.read("offered one"), "1");
    EXPECT_EQ(tree.read("offered two"), "2");
    EXPECT_TRUE(user.messages.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Offers, OfferTest, ::testing::ValuesIn(offers),
                         [](const ::testing::TestParamInfo<Offer>& test) { return std::string(test.param.what); });

// ---------------------------------------------------------------------------
// A drop or a paste is one chooser pass.

// Mixed in with the files: an empty folder, which gives no file, and a name
// of nothing and a web address, which the chooser never gives; a file twice, a link to a file, and names
// that need escaping in a URL. What is listed is what the chooser gives for
// the files alone, in the list's order, beside what was listed before.
TEST_F(DropAndPasteTest, TakesTheFilesAsOneChooserPass)
{
    const CollationLocale bytes("C");
    ASSERT_TRUE(bytes.active());
    const QByteArray a = tree.write("a.txt", "a");
    const QByteArray b = tree.write("b.txt", "b");
    const QByteArray spaced = tree.write("c d%20e.txt", "c");
    const QByteArray accented = tree.write("\xc3\xbc.txt", "u");
    const QByteArray link = tree.symlink("link", b);
    const QList<QByteArray> offered = {accented, b,
                                       tree.folder("folder"),
                                       a,
                                       tree.path("nothing"),
                                       link,
                                       spaced,
                                       a};
    const QList<QByteArray> files = {accented, b, a, link, spaced, a};

    ASSERT_NO_FATAL_FAILURE(toPage(TForm1::AddFilesPage));
    for (const Way way : {Way::Drop, Way::Paste}) {
        SCOPED_TRACE(way == Way::Drop ? "dropped" : "pasted");
        // The chooser's pass over the files alone, after an entry already listed.
        user.addFiles({b});
        user.addFiles(files);
        const QList<QByteArray> chosen = listed();
        user.press("Button6");

        user.addFiles({b});
        offer(way, Carrier::UriList, offered);
        EXPECT_EQ(listed(), chosen);
        EXPECT_EQ(listed(), (QList<QByteArray>{a, a, b, b, spaced, link, accented}));
        user.press("Button6");
    }
    EXPECT_TRUE(user.messages.messages.empty());
}

}  // namespace
