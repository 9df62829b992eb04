#include "HandedFolders.h"

#include "platform/Native.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Either system's separator: on Linux a backslash inside a name can at worst
// make a folder stay that could have gone.
bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

bool holds(const std::string& folder, const std::string& entry)
{
    return entry.size() > folder.size() && entry.starts_with(folder) && isSeparator(entry[folder.size()]);
}

}  // namespace

void HandedFolders::remember(std::vector<HandedOver::Tree> trees)
{
    std::move(trees.begin(), trees.end(), std::back_inserter(trees_));
}

void HandedFolders::keepTreesHolding(const std::vector<std::string>& entries)
{
    std::erase_if(trees_, [&entries](const HandedOver::Tree& tree) {
        return std::any_of(entries.cbegin(), entries.cend(),
                           [&tree](const std::string& entry) { return holds(tree.root, entry); });
    });
}

void HandedFolders::forget()
{
    trees_.clear();
}

std::vector<std::string> HandedFolders::take()
{
    std::vector<std::string> folders;
    for (HandedOver::Tree& tree : std::exchange(trees_, {}))
        std::move(tree.folders.begin(), tree.folders.end(), std::back_inserter(folders));
    return folders;
}

std::vector<NotErasedList::Entry> removeEmptiedFolders(std::vector<std::string> folders)
{
    // A folder handed over twice is tried once.
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    // A folder's path is longer than its parent's: longest first is deepest first.
    std::stable_sort(folders.begin(), folders.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    std::vector<NotErasedList::Entry> kept;
    for (const std::string& folder : folders) {
        if (const std::error_code error = platform::native::removeEmptyFolder(folder))
            kept.push_back({folder, platform::native::systemErrorText(error)});
    }
    return kept;
}
