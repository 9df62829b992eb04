/*
 * Sorts the given paths into files, folder trees and left-out lines. takeHandedOver offers each
 * path to walkFolder, which reports back through a Collector that fills the result during the
 * walk; a path for which walkFolder returns false is kept only if it is a choosable file. nextTree
 * has to come before each walk, or its folders would join the previous tree.
 */
#include "HandedOver.h"

#include "TextDirection.h"
#include "platform/Native.h"
#include "platform/Translation.h"

#include <utility>

namespace {

std::string leftOutLine(const std::string& folder, bool neverEmptied)
{
    using platform::translate;
    const std::string line =
        neverEmptied ? translate("HandedOver", "\"%1\" was left out: the system's own folders, the home folder and "
                                               "the roots of file systems are never emptied.")
                     : translate("HandedOver", "\"%1\" was left out: it could not be read.");
    return platform::withArguments(line, {isolatedPath(folder)});
}

class Collector final : public platform::native::FolderVisitor {
public:
    Collector(HandedOver& handed, const std::function<bool()>& goOn) : handed_(handed), goOn_(goOn) {}

    void entry(std::string path) override { handed_.files.push_back(std::move(path)); }
    void folder(const std::string& path) override
    {
        // The handed-over folder comes first and starts its tree.
        if (startsTree_) {
            handed_.trees.push_back({path, {}});
            startsTree_ = false;
        }
        // The root is listed too: /a holding /a/b gives root /a with folders /a and /a/b.
        handed_.trees.back().folders.push_back(path);
    }
    void leftOut(const std::string& path, bool neverEmptied) override
    {
        handed_.leftOut.push_back(leftOutLine(path, neverEmptied));
    }
    bool goOn() override { return goOn_(); }

    // The next folder reported is a handed-over one.
    void nextTree() { startsTree_ = true; }

private:
    HandedOver& handed_;
    // A reference, like handed_, so both must outlive the collector.
    const std::function<bool()>& goOn_;
    bool startsTree_ = false;
};

}  // namespace

HandedOver takeHandedOver(const std::vector<std::string>& paths, const std::function<bool()>& goOn)
{
    HandedOver handed;
    Collector collector(handed, goOn);
    for (const std::string& path : paths) {
        if (!goOn())
            break;
        // A path that reports no folder adds no tree.
        collector.nextTree();
        if (!platform::native::walkFolder(path, collector) && platform::native::isChoosableFile(path))
            handed.files.push_back(path);
    }
    return handed;
}
