/*
 * Times a folder dropped on the program's list against a bare recursive walk of the same folder,
 * then measures the longest message-loop gap during one more drop. Each drop is followed by a
 * check of the listed count and a clearing of the list, so the next one starts empty. The walk
 * must count the same number of files, or its time is thrown away with an exception.
 */
#include "FolderBench.h"

#include "FileTree.h"
#include "KeptFailure.h"
#include "Measure.h"
#include "TurnProbe.h"
#include "Utf16.h"
#include "WindowDriver.h"
#include "support/ScratchFolder.h"
#include "support/Win32User.h"

#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// As Explorer drops it; the window releases the memory.
void dropFolder(WindowDriver& driver, const std::string& folder)
{
    // SendMessageW returns only when the window procedure has, so a clock around this function
    // covers the handling of the drop.
    SendMessageW(driver.listView(), WM_DROPFILES, reinterpret_cast<WPARAM>(dropListOf({folder})), 0);
    rethrowKeptFailure();
}

// The system's walk alone: every name under `folder`, into each subfolder.
int bareWalk(const std::wstring& folder)
{
    WIN32_FIND_DATAW found{};
    // The basic level leaves out short names and the large fetch reads more entries at a time,
    // which keeps the walk's cost low.
    const HANDLE search = FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                           nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        throw std::runtime_error("the bare walk cannot read a folder");
    int entries = 0;
    std::vector<std::wstring> subfolders;
    do {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        // A folder that is a reparse point, such as a junction, is counted as an entry and not
        // entered, so a link to a parent cannot make the walk endless.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
            subfolders.emplace_back(name);
        else
            ++entries;
    } while (FindNextFileW(search, &found));
    // Closed before going down, so one search handle is open at a time however deep the folders
    // go.
    FindClose(search);
    for (const std::wstring& name : subfolders)
        entries += bareWalk(folder + L"\\" + name);
    return entries;
}

double timeProgramAdd(WindowDriver& driver, const std::string& folder, int files)
{
    const double seconds = secondsTaken([&] { dropFolder(driver, folder); });
    driver.expectListed(static_cast<std::size_t>(files));
    driver.clearList();
    return seconds;
}

double timeBareWalk(const std::string& folder, int files)
{
    const std::wstring extended = L"\\\\?\\" + widen(folder.substr(0, folder.find_last_not_of('\\') + 1));
    int entries = 0;
    const double seconds = secondsTaken([&] { entries = bareWalk(extended); });
    // Subfolders are not counted by the walk, so the number must equal the files made.
    if (entries != files)
        throw std::runtime_error("the bare walk did not see every file of the folder");
    return seconds;
}

}  // namespace

namespace {

double timeLongestGap(WindowDriver& driver, const std::string& folder, int files)
{
    const double longest = longestTurnGapDuring([&] { dropFolder(driver, folder); });
    driver.expectListed(static_cast<std::size_t>(files));
    driver.clearList();
    return longest;
}

}  // namespace

FolderOfFiles::FolderOfFiles(int files) : files_(files)
{
    createFiles(
        scratch_, files, [](int number) { return "file-" + std::to_string(number) + ".dat"; },
        [](int) { return std::size_t{0}; });
}

std::string FolderOfFiles::path() const
{
    return scratch_.path("");
}

FolderTimes measureFolder(WindowDriver& driver, const FolderOfFiles& made, int rounds)
{
    const std::string folder = made.path();
    const int files = made.files();
    const PairedRatio add = sideBySide(
        rounds, [&] { return timeProgramAdd(driver, folder, files); }, [&] { return timeBareWalk(folder, files); });
    // The gap comes from a single drop after the timed pairs and has no bare counterpart.
    return {files, add, timeLongestGap(driver, folder, files)};
}
