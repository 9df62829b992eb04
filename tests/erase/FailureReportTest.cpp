// A run that fails on files, as the user meets it: the system's real failure
// box, with the message as it always was, the file and why under it, and the
// check box that silences the rest of the run; then the list of the files
// not erased, copied as text.
#include "support/ActiveWindow.h"
#include "support/Hooks.h"
#include "support/Paths.h"
#include "support/ShownWindow.h"
#include "support/TempTree.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QListView>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SeenBox {
    std::string text;
    std::string detail;
    std::string checkCaption;
};

class FailureReportTest : public ShownWindowTest {
protected:
    // Answers each failure box as it comes up: reads it, ticks its check box
    // when asked to, and presses OK.
    void answerBoxes(bool tick)
    {
        answerer.setInterval(0);
        QObject::connect(&answerer, &QTimer::timeout, [this, tick] {
            auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            boxes.push_back({box->text().toStdString(), box->informativeText().toStdString(),
                             box->checkBox() != nullptr ? box->checkBox()->text().toStdString() : std::string()});
            if (box->checkBox() != nullptr)
                box->checkBox()->setChecked(tick);
            box->button(QMessageBox::Ok)->click();
        });
        answerer.start();
    }

    void runOver(const QList<QByteArray>& files)
    {
        click("btnNext");
        chooser.queue(stdPaths(files));
        click("Button4");
        click("btnNext");
        answerer.stop();
    }

    QListView& list() { return *form.findChild<QListView*>(QStringLiteral("ListBox1")); }

    TempTree tree;
    ChooserScript chooser;
    QTimer answerer;
    std::vector<SeenBox> boxes;
};

TEST_F(FailureReportTest, TheBoxNamesTheFileAndWhyUnderTheUnchangedMessage)
{
    const QByteArray kept = tree.write("kept", "k", 0444);
    answerBoxes(false);
    runOver({kept, tree.write("gone", "g")});

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, eraseFailureText);
    EXPECT_EQ(boxes[0].detail, kept.toStdString() + "\nis read-only; kept");
    EXPECT_EQ(boxes[0].checkCaption, "Don't show this again during this run");
}

// Ticked at the first failure: no more boxes in that run, every failure
// listed all the same; Ctrl+C copies the whole list, the context menu's Copy
// the selected lines.
TEST_F(FailureReportTest, TickedBoxSilencesTheRunAndTheListIsCopied)
{
    const QList<QByteArray> kept = {tree.write("a", "1", 0444), tree.write("b", "2", 0444),
                                    tree.write("c", "3", 0444)};
    answerBoxes(true);
    runOver({kept[0], kept[1], tree.write("erased", "e"), kept[2]});

    EXPECT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(list().isVisible());
    EXPECT_FALSE(widget("Image4")->isVisible());
    EXPECT_EQ(list().accessibleName().toStdString(), "Files not erased");
    ASSERT_EQ(list().model()->rowCount(), 3);

    QApplication::clipboard()->clear();
    ASSERT_TRUE(activated(form));
    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_C, Qt::ControlModifier);
    std::string all;
    for (const QByteArray& path : kept)
        all += path.toStdString() + "\tis read-only; kept\n";
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), all);

    list().selectionModel()->select(list().model()->index(1, 0), QItemSelectionModel::Select);
    ASSERT_EQ(list().contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_EQ(list().actions().size(), 1);
    EXPECT_EQ(list().actions()[0]->text().toStdString(), "&Copy");
    list().actions()[0]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), kept[1].toStdString() + "\tis read-only; kept\n");
}

}  // namespace
