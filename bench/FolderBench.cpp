/*
 * Builds one tree of empty files and times the window taking it in against a bare nftw walk, then
 * adds it again with a timer recording event loop turns. Each add and each walk checks its count
 * against the number of files and throws on a mismatch. The window's list is cleared after every
 * add, outside the timed stretch, so the next count starts from zero.
 */
#include "FolderBench.h"

#include "Measure.h"
#include "WizardDriver.h"
#include "support/TempTree.h"

#include <QTimer>

#include <ftw.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// As the Windows benchmark makes them, for the same shape on both systems.
constexpr int filesPerFolder = 1000;

// `files` empty files, a thousand to a folder; the folder's path.
QByteArray makeFolderOfFiles(const TempTree& tree, int files)
{
    const QByteArray top = tree.folder("handed");
    for (int number = 0; number < files; ++number) {
        char name[48];
        // File 12,345 becomes handed/0012/file-0012345.dat. Each folder is made at its first file,
        // before anything is written into it.
        std::snprintf(name, sizeof name, "handed/%04d", number / filesPerFolder);
        if (number % filesPerFolder == 0)
            tree.folder(name);
        std::snprintf(name + std::strlen(name), sizeof name - std::strlen(name), "/file-%07d.dat", number);
        tree.write(name, {});
    }
    return top;
}

double timeProgramAdd(WizardDriver& driver, const QByteArray& folder, int files)
{
    const double seconds =
        secondsTaken([&] { driver.form().form().addDroppedFiles({folder.toStdString()}); });
    driver.expectNoMessage();
    if (driver.form().fileList().count() != files)
        throw std::runtime_error("the list did not take every file of the folder");
    driver.clearList();
    return seconds;
}

// nftw takes a plain function pointer and no argument for the caller's data, so its callback
// cannot capture and counts here instead.
int bareEntries = 0;

double timeBareWalk(const QByteArray& folder, int files)
{
    bareEntries = 0;
    // FTW_PHYS reports symbolic links without following them, FTW_MOUNT stays on one file system,
    // and 64 caps the directories nftw holds open at once.
    const double seconds = secondsTaken([&] {
        ::nftw(
            folder.constData(),
            [](const char*, const struct stat*, int type, FTW*) {
                if (type != FTW_D)
                    ++bareEntries;
                return 0;
            },
            64, FTW_PHYS | FTW_MOUNT);
    });
    if (bareEntries != files)
        throw std::runtime_error("the bare walk did not see every file of the folder");
    return seconds;
}

}  // namespace

namespace {

double timeLongestGap(WizardDriver& driver, const QByteArray& folder, int files)
{
    // A zero-interval timer fires once in every turn of the event loop.
    std::vector<BenchClock::time_point> turns{BenchClock::now()};
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&turns] { turns.push_back(BenchClock::now()); });
    probe.start();
    driver.form().form().addDroppedFiles({folder.toStdString()});
    // Closes the last stretch; without it, the time between the final turn and the end of the add
    // would go uncounted.
    turns.push_back(BenchClock::now());
    probe.stop();
    driver.expectNoMessage();
    if (driver.form().fileList().count() != files)
        throw std::runtime_error("the list did not take every file of the folder");
    driver.clearList();
    return longestGapSeconds(turns);
}

}  // namespace

FolderTimes measureFolder(WizardDriver& driver, int files, int rounds)
{
    const TempTree tree;
    const QByteArray folder = makeFolderOfFiles(tree, files);
    const PairedRatio add = sideBySide(
        rounds, [&] { return timeProgramAdd(driver, folder, files); }, [&] { return timeBareWalk(folder, files); });
    std::vector<double> longest;
    // fastest throws on an empty list, so rounds has to be at least 1 here, although sideBySide
    // raises a smaller number to leastPairs.
    for (int round = 0; round < rounds; ++round)
        longest.push_back(timeLongestGap(driver, folder, files));
    return {files, add, fastest(longest)};
}
