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

// The stretch before each page step, from the top of the list to its end.
std::vector<BenchClock::duration> timeScroll(QTableView& view, int files)
{
    QScrollBar& bar = *view.verticalScrollBar();
    bar.setValue(bar.minimum());
    QCoreApplication::processEvents();
    const PaintCounter painted(*view.viewport());

    // A zero-interval timer fires once in every turn of the event loop: its
    // timestamps are the turns, and each turn scrolls one page, drawn before
    // the next.
    std::vector<BenchClock::time_point> turns;
    turns.reserve(static_cast<std::size_t>(files));
    QEventLoop loop;
    QTimer step;
    step.setInterval(0);
    QObject::connect(&step, &QTimer::timeout, [&] {
        turns.push_back(BenchClock::now());
        if (bar.value() == bar.maximum())
            loop.quit();
        else
            bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    });
    step.start();
    loop.exec();
    step.stop();

    const int pages = static_cast<int>(turns.size()) - 1;
    if (pages < files / std::max(1, bar.pageStep()) || painted.paints < pages)
        throw std::runtime_error("the scroll stepped or drew fewer pages than the list holds");
    std::vector<BenchClock::duration> gaps;
    gaps.reserve(static_cast<std::size_t>(pages));
    for (std::size_t at = 1; at < turns.size(); ++at)
        gaps.push_back(turns[at] - turns[at - 1]);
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
        keepFastestPages(fastest, timeScroll(*view, files));
    expectDetailsShown(*view);
    driver.clearList();
    return scrollGapsOf(files, fastest);
}
