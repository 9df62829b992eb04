#include "ScrollBench.h"

#include "BareListView.h"
#include "FileDetails.h"
#include "FileTree.h"
#include "Measure.h"
#include "WindowDriver.h"
#include "platform/Native.h"
#include "support/ScratchFolder.h"

#include <windows.h>
#include <commctrl.h>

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

std::vector<std::string> createDocuments(const ScratchFolder& folder, int files)
{
    const int kinds = static_cast<int>(std::size(extensions));
    return createFiles(
        folder, files,
        [kinds](int number) {
            char name[48];
            std::snprintf(name, sizeof name, "document-%07d%s", number, extensions[number % kinds]);
            return std::string(name);
        },
        [](int number) { return static_cast<std::size_t>(number % 3000); });
}

// Counts the details the list asks for, so a scroll that drew fewer pages
// than it stepped through cannot pass for a fast one.
class DetailsCounter {
public:
    explicit DetailsCounter(HWND list) : parent_(GetParent(list))
    {
        if (!SetWindowSubclass(parent_, procedure, 1, reinterpret_cast<DWORD_PTR>(this)))
            platform::native::raiseLastSystemError("SetWindowSubclass");
    }
    ~DetailsCounter() { RemoveWindowSubclass(parent_, procedure, 1); }
    DetailsCounter(const DetailsCounter&) = delete;
    DetailsCounter& operator=(const DetailsCounter&) = delete;

    int asked = 0;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR self)
    {
        if (message == WM_NOTIFY) {
            const auto& request = *reinterpret_cast<const NMLVDISPINFOW*>(lParam);
            if (request.hdr.code == LVN_GETDISPINFOW && request.item.iSubItem > 0)
                ++reinterpret_cast<DetailsCounter*>(self)->asked;
        }
        return DefSubclassProc(window, message, wParam, lParam);
    }

    HWND parent_;
};

// The stretch of each sample page step: the turn that takes the step and
// draws what came into view. Between two samples the list jumps to the next
// sample's page, untimed.
std::vector<BenchClock::duration> timeScroll(HWND list, int files)
{
    const auto perPage = static_cast<int>(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0));
    const int lastTop = files - 2 * std::max(1, perPage);
    if (perPage < 1 || lastTop <= 0)
        throw std::runtime_error("the list is too short to scroll by pages");
    SendMessageW(list, LVM_ENSUREVISIBLE, 0, FALSE);
    platform::native::processMessages();
    const DetailsCounter details(list);
    std::vector<BenchClock::duration> gaps;
    gaps.reserve(scrollSamplePages);
    for (int sample = 0; sample < scrollSamplePages; ++sample) {
        // The sample's page comes into view at the bottom of the list.
        SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(sampleTop(sample, lastTop) + perPage - 1), FALSE);
        platform::native::processMessages();
        const auto top = static_cast<int>(SendMessageW(list, LVM_GETTOPINDEX, 0, 0));
        const BenchClock::time_point start = BenchClock::now();
        // Posted, as the scroll bar posts it; the turn takes it and draws
        // what came into view.
        PostMessageW(list, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
        platform::native::processMessages();
        gaps.push_back(BenchClock::now() - start);
        if (static_cast<int>(SendMessageW(list, LVM_GETTOPINDEX, 0, 0)) <= top)
            throw std::runtime_error("a page step did not scroll the list");
    }
    if (details.asked < scrollSamplePages)
        throw std::runtime_error("the scroll drew fewer pages than it stepped");
    return gaps;
}

// The details of each file, read before the bare view shows them: its
// strings are made beforehand.
std::vector<FileDetails> detailsOfEach(const std::vector<std::string>& paths)
{
    std::vector<FileDetails> details;
    details.reserve(paths.size());
    for (const std::string& path : paths)
        details.push_back(detailsOf(path));
    return details;
}

}  // namespace

ScrollTimes measureScrollGaps(WindowDriver& driver, BareListView& bare, int files, int rounds)
{
    const ScratchFolder folder;
    const std::vector<std::string> paths = createDocuments(folder, files);
    driver.addFiles(paths);
    platform::native::processMessages();
    driver.expectListed(static_cast<std::size_t>(files));
    bare.setRows(paths, detailsOfEach(paths));
    std::vector<std::vector<BenchClock::duration>> programRounds;
    std::vector<std::vector<BenchClock::duration>> bareRounds;
    // measureRounds for its turns alone: a scroll's figures are its pages'.
    measureRounds(rounds, {[&] {
                               programRounds.push_back(timeScroll(driver.listView(), files));
                               return 0.0;
                           },
                           [&] {
                               bare.show();
                               bareRounds.push_back(timeScroll(bare.listView(), files));
                               bare.hide();
                               return 0.0;
                           }});
    std::vector<BenchClock::duration> program;
    std::vector<BenchClock::duration> bareView;
    std::vector<double> programMedians;
    std::vector<double> bareMedians;
    std::vector<double> programLongest;
    std::vector<double> bareLongest;
    for (std::size_t round = 0; round < programRounds.size(); ++round) {
        keepFastestPages(program, programRounds[round]);
        keepFastestPages(bareView, bareRounds[round]);
        const ScrollGaps programRound = scrollGapsOf(files, programRounds[round]);
        const ScrollGaps bareRound = scrollGapsOf(files, bareRounds[round]);
        programMedians.push_back(programRound.medianSeconds);
        bareMedians.push_back(bareRound.medianSeconds);
        programLongest.push_back(programRound.longestSeconds);
        bareLongest.push_back(bareRound.longestSeconds);
    }
    bare.setRows({});
    driver.clearList();
    return {scrollGapsOf(files, program), scrollGapsOf(files, bareView), pairedRatio(programMedians, bareMedians),
            pairedRatio(programLongest, bareLongest)};
}
