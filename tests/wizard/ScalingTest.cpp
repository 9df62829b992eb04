// The window at the scale the system asks for (QT_SCALE_FACTOR, set by the
// test runner for each run of this program): it grows as a whole, keeps its
// design in logical pixels, and its pictures stay close to the originals.
#include "Form1Window.h"
#include "support/Hooks.h"
#include "support/Paths.h"
#include "support/ShownWindow.h"
#include "support/TempTree.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

double scaleFactor()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

int scaled(int logical)
{
    return static_cast<int>(std::lround(logical * scaleFactor()));
}

bool liesOverTheStrip(const QWidget* upper, const QWidget* lower)
{
    return qobject_cast<const QPushButton*>(upper) != nullptr && lower->objectName() == QLatin1String("Panel1");
}

class ScalingTest : public ShownWindowTest {
protected:
    // Walks to every page with the real buttons, calling `check` on each.
    template <class Check>
    void onEveryPage(Check check)
    {
        check();
        click("btnNext");
        check();
        chooser.queue(stdPaths({tree.write("a", "a")}));
        click("Button4");
        click("btnNext");
        check();
        click("btnNext");
        check();
    }

    // The strip's buttons lie over the button panel by design; nothing else
    // shown may overlap, leave its parent, or cut its caption.
    void expectNothingShownCutOrOverlapping()
    {
        for (QWidget* parent : {static_cast<QWidget*>(&form), notebook->currentWidget()}) {
            std::vector<QWidget*> shown;
            for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (child->isVisible())
                    shown.push_back(child);
            for (QWidget* child : shown) {
                const std::string name = child->objectName().toStdString();
                EXPECT_TRUE(parent->rect().contains(child->geometry())) << name;
                for (QWidget* other : shown) {
                    if (other != child && !liesOverTheStrip(child, other) && !liesOverTheStrip(other, child)) {
                        EXPECT_FALSE(other->geometry().intersects(child->geometry()))
                            << name << " overlaps " << other->objectName().toStdString();
                    }
                }
                if (auto* button = qobject_cast<QPushButton*>(child)) {
                    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
                    const QString caption = QString(button->text()).remove(QLatin1Char('&'));
                    EXPECT_LE(button->fontMetrics().horizontalAdvance(caption) + margin, button->width()) << name;
                }
                if (auto* label = qobject_cast<QLabel*>(child); label != nullptr && label->pixmap().isNull()) {
                    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
                }
            }
        }
    }

    MessageRecorder messages;
    ChooserScript chooser;
    TempTree tree;
};

TEST_F(ScalingTest, WholeWindowGrowsByTheFactorAndStaysFixed)
{
    EXPECT_DOUBLE_EQ(form.devicePixelRatio(), scaleFactor());
    EXPECT_EQ(form.size(), QSize(477, 358));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    const QPixmap drawn = form.grab();
    EXPECT_EQ(drawn.width(), scaled(477));
    EXPECT_EQ(drawn.height(), scaled(358));
}

TEST_F(ScalingTest, NothingShownIsCutOrOverlaps)
{
    onEveryPage([&] {
        SCOPED_TRACE("page " + std::to_string(notebook->currentIndex()));
        expectNothingShownCutOrOverlapping();
    });
    EXPECT_TRUE(messages.messages.empty());
}

// The same for the process page of a run that failed on a file: the list of
// what was not erased and its line stand where the picture was.
TEST_F(ScalingTest, FailureListIsNeitherCutNorOverlapping)
{
    click("btnNext");
    chooser.queue(stdPaths({tree.write("kept", "k", 0444)}));
    click("Button4");
    click("btnNext");
    ASSERT_EQ(messages.messages.size(), 1u);
    ASSERT_TRUE(form.findChild<QWidget*>(QStringLiteral("ListBox1"))->isVisible());
    expectNothingShownCutOrOverlapping();
}

// Each picture, drawn at the factor and brought back to its designed size,
// still matches the original closely: not cut, not shifted, still readable.
TEST_F(ScalingTest, PicturesStayCloseToTheOriginals)
{
    onEveryPage([&] {
        for (QLabel* picture : notebook->currentWidget()->findChildren<QLabel*>()) {
            if (picture->pixmap().isNull())
                continue;
            SCOPED_TRACE(picture->objectName().toStdString());
            const QImage original = picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            const QSize shown = original.size().boundedTo(picture->size());
            const QImage drawn = picture->grab()
                                     .toImage()
                                     .scaled(picture->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                     .convertToFormat(QImage::Format_RGB32);
            double difference = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QRgb want = original.pixel(x, y);
                    const QRgb got = drawn.pixel(x, y);
                    difference += std::abs(qRed(want) - qRed(got)) + std::abs(qGreen(want) - qGreen(got)) +
                                  std::abs(qBlue(want) - qBlue(got));
                }
            const double meanPerChannel = difference / (3.0 * shown.width() * shown.height());
            // Exact at the designed scale; resampling softens edges a little otherwise.
            if (scaleFactor() == 1.0) {
                EXPECT_EQ(meanPerChannel, 0.0);
            } else {
                EXPECT_LT(meanPerChannel, 6.0);
            }
        }
    });
}

}  // namespace
