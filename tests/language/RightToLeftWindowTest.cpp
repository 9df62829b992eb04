// The window in a language written right to left, as the catalogue says it
// is: mirrored from the window's description (the button strip runs from the
// right, the list's first column is at the right, the bar fills from the
// right), and a Latin file name in the list and the failure box read whole and
// in order.
// In a language written left to right every control keeps its described place.
#include "Form1Window.h"
#include "platform/Translation.h"
#include "support/HangGuard.h"
#include "support/Hooks.h"
#include "support/Paths.h"
#include "support/TempTree.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

struct Language {
    const char* name;
    bool mirrored;
};
const Language languages[] = {{"ar", true}, {"he", true}, {"fa", true}, {"de", false}, {"C", false}};

class RightToLeftWindowTest : public ::testing::Test {
protected:
    void TearDown() override { platform::useLanguage({"C"}); }

    static void use(const Language& language)
    {
        const std::string name = language.name;
        ASSERT_EQ(platform::useLanguage({name}), name == "C" ? "" : name);
    }
};

// Each control the window's description places, by name: the window's own
// and those on its pages, with the width of what holds it.
struct Place {
    QRect rect;
    int holderWidth;
};

std::map<QString, Place> placesOf(Form1Window& form)
{
    std::map<QString, Place> places;
    const auto take = [&places](const QWidget& holder, int width) {
        for (const QWidget* child : holder.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow())
                places[child->objectName()] = {child->geometry(), width};
    };
    take(form, form.width());
    const auto* const pages = form.findChild<QStackedWidget*>(QStringLiteral("Notebook1"));
    for (int index = 0; index < pages->count(); ++index)
        take(*pages->widget(index), pages->contentsRect().width());
    return places;
}

TEST_F(RightToLeftWindowTest, EveryControlTakesTheMirroredPlaceOfItsDescription)
{
    std::map<QString, Place> described;
    {
        Form1Window english;
        described = placesOf(english);
    }
    ASSERT_EQ(described.size(), 19u);
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        use(language);
        Form1Window form;
        EXPECT_EQ(form.layoutDirection(), language.mirrored ? Qt::RightToLeft : Qt::LeftToRight);
        for (const auto& [name, place] : placesOf(form)) {
            SCOPED_TRACE(name.toStdString());
            QRect expected = described.at(name).rect;
            if (language.mirrored)
                expected.moveLeft(place.holderWidth - expected.x() - expected.width());
            EXPECT_EQ(place.rect, expected);
        }
        const auto x = [&form](const char* name) { return form.findChild<QWidget*>(QLatin1String(name))->x(); };
        if (language.mirrored) {
            EXPECT_LT(x("btnNext"), x("btnBack"));
            EXPECT_LT(x("btnBack"), x("Button3"));
        } else {
            EXPECT_GT(x("btnNext"), x("btnBack"));
            EXPECT_GT(x("btnBack"), x("Button3"));
        }
    }
}

// How far the bar is filled, read from the picture it draws: the middle row's
// pixel a tenth of the way in from each side, whether it is the highlight's.
struct Filled {
    bool left;
    bool right;
};

Filled filledEnds(QProgressBar& bar)
{
    const QImage drawn = bar.grab().toImage();
    const QColor highlight = bar.palette().color(QPalette::Highlight);
    const auto isFilled = [&](int x) {
        const QColor pixel = drawn.pixelColor(x, drawn.height() / 2);
        // The chunk is shaded around the highlight; the groove is grey.
        return pixel.blue() - pixel.red() > (highlight.blue() - highlight.red()) / 2;
    };
    return {isFilled(drawn.width() / 10), isFilled(drawn.width() * 9 / 10)};
}

TEST_F(RightToLeftWindowTest, TheListStartsAndTheBarFillsAtTheLinesStart)
{
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        use(language);
        Form1Window form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, hangGuardMs));

        const QHeaderView* header = form.findChild<QTableView*>(QStringLiteral("ListView"))->horizontalHeader();
        const int rightEnd = header->logicalIndexAt(header->width() - 4);
        EXPECT_EQ(rightEnd == 0, language.mirrored) << "the column at the right is " << rightEnd;

        auto* const bar = form.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
        bar->setRange(0, 4);
        bar->setValue(1);
        const Filled filled = filledEnds(*bar);
        EXPECT_EQ(filled.right, language.mirrored);
        EXPECT_EQ(filled.left, !language.mirrored);
    }
}

// The failure box of a real run, read while it is up: its detail's first
// line laid out as the box lays it out.
struct SeenDetail {
    QString text;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QFont font;
};

// Which character is drawn at each pixel along the line, from left to right
// (inside its ends, where the toolkit's answer is not the character's own).
std::vector<int> charactersLeftToRight(const SeenDetail& seen)
{
    const QString line = seen.text.section(QLatin1Char('\n'), 0, 0);
    QTextLayout layout(line, seen.font);
    QTextOption option;
    option.setTextDirection(seen.direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine laid = layout.createLine();
    laid.setLineWidth(10'000);
    layout.endLayout();
    std::vector<int> characters;
    for (qreal x = 2; x < laid.naturalTextWidth() - 2; ++x)
        characters.push_back(laid.xToCursor(x, QTextLine::CursorOnCharacter));
    return characters;
}

TEST_F(RightToLeftWindowTest, ALatinPathInTheFailureBoxReadsWholeAndInOrder)
{
    TempTree tree;
    const QByteArray kept = tree.write("Report 2024 (final).txt", "k", 0444);
    const QString path = QString::fromUtf8(kept);
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        use(language);
        Form1Window form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, hangGuardMs));
        std::vector<SeenDetail> seen;
        QTimer answerer;
        answerer.setInterval(0);
        QObject::connect(&answerer, &QTimer::timeout, [&seen] {
            auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            const auto* const detail = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
            if (detail != nullptr)
                seen.push_back({detail->text(), detail->layoutDirection(), detail->font()});
            box->button(QMessageBox::Ok)->click();
        });
        answerer.start();
        ChooserScript chooser;
        chooser.queue({kept.toStdString()});
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnNext")), Qt::LeftButton);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button4")), Qt::LeftButton);
        // The list's cell isolates it the same way.
        const QAbstractItemModel* listed = form.findChild<QTableView*>(QStringLiteral("ListView"))->model();
        ASSERT_EQ(listed->rowCount(), 1);
        EXPECT_EQ(listed->index(0, 0).data().toString(),
                  language.mirrored ? QChar(0x2068) + path + QChar(0x2069) : path);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnNext")), Qt::LeftButton);
        answerer.stop();

        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].direction, language.mirrored ? Qt::RightToLeft : Qt::LeftToRight);
        ASSERT_NE(seen[0].text.indexOf(path), -1) << seen[0].text.toStdString();
        // The line holds the path alone: read from left to right, its
        // characters come in their own order, the leading slash first and the
        // brackets where they are.
        const std::vector<int> characters = charactersLeftToRight(seen[0]);
        EXPECT_TRUE(std::is_sorted(characters.begin(), characters.end())) << seen[0].text.toStdString();
    }
}

}  // namespace
