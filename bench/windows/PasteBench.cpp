/*
 * Times a Ctrl+V of many files into the program's list against a baseline that sorts the same
 * paths and asks for each one's attributes. Both sides use one set of empty files, created before
 * the first round.
 */
#include "PasteBench.h"

#include "ChooserPaths.h"
#include "FileTree.h"
#include "Measure.h"
#include "Utf16.h"
#include "WindowDriver.h"
#include "support/ScratchFolder.h"
#include "support/Win32User.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

double timeProgramPaste(WindowDriver& driver, const std::vector<std::string>& paths)
{
    // Filled anew each round, before the clock starts, so only the key press and what it sets off
    // are timed.
    putOnClipboard(GetAncestor(driver.listView(), GA_ROOT), CF_HDROP, dropListOf(paths));
    const double seconds = secondsTaken([&] { pressCtrlWith(driver.listView(), 'V'); });
    driver.expectListed(paths.size());
    driver.clearList();
    return seconds;
}

double timeBaseline(const std::vector<std::string>& paths)
{
    // Copied outside the clock, so each round sorts from the original order.
    std::vector<std::string> sorted = paths;
    return secondsTaken([&] {
        std::sort(sorted.begin(), sorted.end());
        for (const std::string& path : sorted) {
            if (GetFileAttributesW(widen(path).c_str()) == INVALID_FILE_ATTRIBUTES)
                throw std::runtime_error(path + " is missing");
        }
    });
}

}  // namespace

PasteTimes measurePaste(WindowDriver& driver, int files, int rounds)
{
    const ScratchFolder folder;
    // The chooser's kind of names, as real files.
    const std::vector<std::string> names = chooserPaths({}, files);
    // The file's number indexes the names, so the two counts must match.
    const std::vector<std::string> paths = createFiles(
        folder, files, [&names](int number) { return names[static_cast<std::size_t>(number)]; },
        [](int) { return std::size_t{0}; });
    return {files, sideBySide(
                       rounds, [&] { return timeProgramPaste(driver, paths); }, [&] { return timeBaseline(paths); })};
}
