/*
 * Measures what the list costs in memory by running this same program again as a child process, so
 * nothing the parent has already allocated counts. The parent passes the entry count; the child
 * fills the list and prints two numbers on standard output, which the parent turns into bytes per
 * entry. The child's print format and the parent's scan format must therefore change together.
 */
#include "MemoryBench.h"

#include "ChooserPaths.h"
#include "ListBench.h"
#include "WizardDriver.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// VmHWM: the most resident memory this process has had so far.
long long peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "VmHWM:") {
            long long kibibytes = 0;
            status >> kibibytes;
            return kibibytes * 1024;
        }
    }
    throw std::runtime_error("no VmHWM in /proc/self/status");
}

// Lowers the recorded peak to what is resident now, so start-up's own peak
// does not stand above what the list needs.
void resetPeakResident()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    // Writing 5 makes the kernel set the peak back to the current resident size. The flush sends
    // it at once, so a refused write shows in the stream's state below.
    clearRefs << "5" << std::flush;
    if (!clearRefs)
        throw std::runtime_error("cannot reset the peak resident memory through /proc/self/clear_refs");
}

}  // namespace

int runMemoryChild(int entries)
{
    WizardDriver driver;
    driver.toAddFilesPage();
    resetPeakResident();
    // Read before the paths exist, so their strings are part of the growth and the parent can
    // subtract the text again.
    const long long before = peakResidentBytes();

    std::vector<std::string> paths = chooserPaths(listFolder, entries);
    // Has to come before the move below, which gives the strings away.
    const std::size_t text = textBytes(paths);
    driver.addFiles(std::move(paths));
    QCoreApplication::processEvents();
    driver.expectNoMessage();
    if (driver.form().fileList().count() != entries)
        throw std::runtime_error("the list did not take every path");

    std::printf("%lld %lld\n", peakResidentBytes() - before, static_cast<long long>(text));
    return 0;
}

ListMemory measureListMemory(int entries)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(memoryChildOption), QString::number(entries)});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw std::runtime_error("the memory measurement failed for " + std::to_string(entries) + " entries");
    long long growth = 0;
    long long text = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%lld %lld", &growth, &text) != 2)
        throw std::runtime_error("the memory measurement printed no result");
    // With 100000 entries, a growth of 30000000 bytes and 10000000 bytes of text, this gives 200
    // bytes per entry beyond the text itself.
    return {entries, static_cast<double>(growth - text) / entries};
}
