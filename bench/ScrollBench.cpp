#include "ScrollBench.h"

#include "Measure.h"
#include "WizardDriver.h"
#include "support/Paths.h"
#include "support/TempTree.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The kinds of file a folder of documents holds: each row's type is looked up
// by a name of its own kind, the unknown one included.
const char* const extensions[] = {".txt", ".pdf", ".jpg", ".tar.gz", ".odt", ".cpp", ".mp3", ""};

QList<QByteArray> createFiles(const TempTree& tree, int files)
{
    QList<QByteArray> paths;
    paths.reserve(files);
    const int kinds = static_cast<int>(std::size(extensions));
    for (int number = 0; number < files; ++number) {
        char name[48];
        std::snprintf(name, sizeof name, "document-%07d%s", number, extensions[number % kinds]);
        paths.append(tree.write(name, QByteArray(number % 3000, 'x')));
    }
    return paths;
}

// Counts the list's paintings, so a scroll that drew fewer pages than it
// stepped through cannot pass for a fast one.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& viewport) { viewport.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The stretch of each sample page step: the turn that steps a page, until
// the next turn. Between two samples one turn jumps to the next sample's
// top, untimed.
std::vector<BenchClock::duration> timeScroll(QTableView& view)
{
    QScrollBar& bar = *view.verticalScrollBar();
    const int lastTop = bar.maximum() - bar.pageStep();
    if (lastTop <= bar.minimum())
        throw std::runtime_error("the list is too short to scroll by pages");
    bar.setValue(bar.minimum());
    QCoreApplication::processEvents();
    const PaintCounter painted(*view.viewport());

    // A zero-interval timer fires once in every turn of the event loop: its
    // timestamps are the turns.
    std::vector<BenchClock::duration> gaps;
    gaps.reserve(scrollSamplePages);
    int sample = 0;
    bool stepped = false;
    BenchClock::time_point stepTurn;
    QEventLoop loop;
    QTimer step;
    step.setInterval(0);
    QObject::connect(&step, &QTimer::timeout, [&] {
        const BenchClock::time_point now = BenchClock::now();
        if (stepped) {
            gaps.push_back(now - stepTurn);
            stepped = false;
            if (++sample == scrollSamplePages) {
                loop.quit();
                return;
            }
        }
        const int top = bar.minimum() + sampleTop(sample, lastTop - bar.minimum());
        if (bar.value() != top) {
            bar.setValue(top);
            return;
        }
        stepTurn = now;
        stepped = true;
        bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    });
    step.start();
    loop.exec();
    step.stop();

    if (painted.paints < scrollSamplePages)
        throw std::runtime_error("the scroll drew fewer pages than it stepped");
    return gaps;
}

// The last row drawn must show its file's details, or the measure leaves out
// the work it is about.
void expectDetailsShown(const QTableView& view)
{
    const QAbstractItemModel& model = *view.model();
    const QModelIndex last = model.index(model.rowCount() - 1, 1);
    if (model.data(last).toString().isEmpty())
        throw std::runtime_error("the list shows no details of its files");
}

}  // namespace

ScrollGaps measureScrollGaps(WizardDriver& driver, int files, int rounds)
{
    const TempTree tree;
    driver.addFiles(stdPaths(createFiles(tree, files)));
    QCoreApplication::processEvents();
    driver.expectNoMessage();
    auto* view = driver.form().findChild<QTableView*>(QStringLiteral("ListView"));
    if (view == nullptr || view->model()->rowCount() != files)
        throw std::runtime_error("the list did not take every file");

    std::vector<BenchClock::duration> fastest;
    for (int round = 0; round < rounds; ++round)
        keepFastestPages(fastest, timeScroll(*view));
    expectDetailsShown(*view);
    driver.clearList();
    return scrollGapsOf(files, fastest);
}
