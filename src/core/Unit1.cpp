#include "Unit1.h"

#include "FailureReason.h"
#include "TextDirection.h"
#include "platform/Application.h"
#include "platform/FileCalls.h"
#include "platform/Messages.h"
#include "platform/Native.h"
#include "platform/Translation.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

using platform::Application;
using platform::ShowFailure;
using platform::ShowMessage;
using platform::TextToTranslate;
using platform::translate;

namespace {

// The product's name and version: the same in every language.
const char* const windowCaption = "Brisvane  v1.02";
constexpr TextToTranslate emptyListMessage = TextToTranslate("Unit1", "Please add files to erase.");
constexpr TextToTranslate eraseFailureMessage = TextToTranslate("Unit1", "Движа глюка, аднака!!!");
constexpr TextToTranslate runFailureMessage = TextToTranslate("Unit1", "Ботва, однако!");

struct PageButtons {
    bool backVisible;
    TextToTranslate nextCaption;
};
// Indexed by page. The captions are the window's own, so they share its
// context.
constexpr std::array<PageButtons, TForm1::PageCount> pageButtons{{
    {false, TextToTranslate("TForm1", "&Next")},
    {true, TextToTranslate("TForm1", "&Next")},
    {true, TextToTranslate("TForm1", "&Next")},
    {true, TextToTranslate("TForm1", "&Close")},
}};

std::string resultLine(int wiped)
{
    return translate("Unit1", "Process Complete. %n files wiped. Click Next to continue.", nullptr, wiped);
}

// English says one file apart; a catalogue's plural forms take every count,
// one included, where the language needs its own form for it.
std::string notErasedLine(int count)
{
    return count == 1 && platform::catalogueName().empty()
               ? "1 file was not erased:"
               : translate("Unit1", "%n files were not erased:", nullptr, count);
}

// The longest a pass on its way keeps the event loop waiting, well inside
// what a person notices; the clock is read every few steps, as reading it
// costs more than a step.
constexpr std::chrono::milliseconds passSlice{10};
constexpr int stepsBetweenClockReadings = 64;

// The window shows it is working while a pass is on its way.
class BusyCursor {
public:
    explicit BusyCursor(TWindow& window) : window_(window) { window_.showBusy(true); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    ~BusyCursor() { window_.showBusy(false); }

private:
    TWindow& window_;
};

// Set while passes are taken in, however the taking ends.
class Raised {
public:
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;
    ~Raised() { flag_ = false; }

private:
    bool& flag_;
};

std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

}  // namespace

TForm1::TForm1(const TForm1Components& components) : c_(components), OpenDialog1(components.OpenDialog1) {}

FileList& TForm1::ListItems()
{
    return entries_;
}

const FileList& TForm1::fileList() const
{
    return entries_;
}

int TForm1::pageIndex() const
{
    return c_.Notebook1.PageIndex();
}

void TForm1::setPageIndex(int index)
{
    // An index outside the pages, or the page already shown, changes nothing:
    // Next on the last page and Back on the first leave the page as it is.
    if (index < 0 || index >= PageCount || index == pageIndex())
        return;
    ++listsLeft_;
    c_.Notebook1.showPage(index);
}

void TForm1::FormCreate()
{
    setPageIndex(WelcomePage);
    setCaptions();
    forgetNotErased();
    c_.Form1.setCaption(windowCaption);
}

void TForm1::setCaptions()
{
    const int page = pageIndex();
    if (page < 0 || page >= PageCount)
        return;
    const PageButtons& buttons = pageButtons[static_cast<std::size_t>(page)];
    c_.btnBack.setVisible(buttons.backVisible);
    c_.btnNext.setCaption(translate(buttons.nextCaption));
}

void TForm1::btnNextClick()
{
    if (pageIndex() == AddFilesPage && entries_.count() < 1) {
        ShowMessage(translate(emptyListMessage));
        return;
    }
    // The last page's Next is its Close, whatever the language calls it.
    if (pageIndex() == FinishPage)
        Application.Terminate();
    setPageIndex(pageIndex() + 1);
    setCaptions();
    if (pageIndex() == ProcessPage)
        wipeFiles();
}

void TForm1::btnBackClick()
{
    setPageIndex(pageIndex() - 1);
    setCaptions();
    if (pageIndex() == AddFilesPage) {
        entries_.clear();
        handedFolders_.forget();
        forgetNotErased();
    }
}

void TForm1::Button3Click()
{
    Application.Terminate();
}

void TForm1::Button4Click()
{
    OpenDialog1.Execute();
    takeIn(std::exchange(OpenDialog1.Files, {}), false);
}

bool TForm1::acceptsDroppedFiles() const
{
    return pageIndex() == AddFilesPage;
}

void TForm1::addDroppedFiles(std::vector<std::string> paths)
{
    if (acceptsDroppedFiles())
        takeIn(std::move(paths), true);
}

void TForm1::takeIn(std::vector<std::string> paths, bool walked)
{
    if (paths.empty())
        return;
    incoming_.push_back({std::move(paths), walked, listsLeft_});
    // A pass that comes during another's turns is taken once that one is in.
    if (takingIn_)
        return;
    const Raised takingIn(takingIn_);
    const BusyCursor busy(c_.Form1);
    while (!incoming_.empty()) {
        Incoming pass = std::move(incoming_.front());
        incoming_.pop_front();
        takeInPass(std::move(pass));
    }
}

void TForm1::takeInPass(Incoming pass)
{
    if (!isStillFor(pass))
        return;
    // What waits is seen before a walk, however short; the chooser's pass
    // gives turns only once it takes long, so a click right after the
    // chooser closes finds the files listed.
    const std::function<bool()> goOn = turnsFor(pass.listsLeft, pass.walked);
    HandedOver handed;
    if (pass.walked)
        handed = takeHandedOver(pass.paths, goOn);
    else
        handed.files = std::move(pass.paths);
    if (!isStillFor(pass) || !entries_.add(std::move(handed.files), goOn))
        return;
    handedFolders_.remember(std::move(handed.trees));
    if (!handed.leftOut.empty())
        ShowMessage(joinedLines(handed.leftOut));
}

bool TForm1::isStillFor(const Incoming& pass) const
{
    return isListShown(pass.listsLeft);
}

bool TForm1::isListShown(std::uint64_t listsLeft) const
{
    return listsLeft_ == listsLeft && !Application.Terminated();
}

std::function<bool()> TForm1::turnsFor(std::uint64_t listsLeft, bool turnAtOnce)
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastTurn = turnAtOnce ? Clock::time_point() : Clock::now();
    return [this, listsLeft, steps = 0, lastTurn]() mutable {
        if (steps++ % stepsBetweenClockReadings == 0 && Clock::now() - lastTurn >= passSlice) {
            Application.ProcessMessages();
            lastTurn = Clock::now();
        }
        return isListShown(listsLeft);
    };
}

void TForm1::openWithFiles(std::vector<std::string> paths)
{
    if (paths.empty())
        return;
    setPageIndex(AddFilesPage);
    setCaptions();
    // The window is up, on the page the files go to, before they are walked:
    // what the walk has to say comes over it, and the loop's turns meanwhile
    // are a window's turns that another program can see answering.
    c_.Form1.show();
    // The chooser gives full paths; a name typed relative to a terminal's
    // folder would otherwise be erased relative to wherever the program is.
    for (std::string& path : paths)
        path = platform::native::completePath(path);
    addDroppedFiles(std::move(paths));
}

void TForm1::Button5Click()
{
    std::vector<int> selected = c_.ListView.selectedRows();
    if (selected.empty())
        return;
    const int firstRemoved = *std::min_element(selected.cbegin(), selected.cend());
    std::vector<std::string> removed;
    for (const int row : selected)
        if (row >= 0 && row < entries_.count())
            removed.push_back(entries_.text(row));
    handedFolders_.keepTreesHolding(removed);
    entries_.remove(std::move(selected));
    // Keep the keyboard where the removed lines were, not at the end of the list.
    if (entries_.count() > 0)
        c_.ListView.setCurrentRow(std::min(firstRemoved, entries_.count() - 1));
}

void TForm1::Button6Click()
{
    ++listsLeft_;
    entries_.clear();
    handedFolders_.forget();
}

void TForm1::wipeFiles()
{
    const int turns = entries_.count();
    // Entries added from here on (after Back emptied the list) are not this run's.
    const FileList::Stamp runStart = entries_.nextStamp();
    std::vector<std::string> folders = handedFolders_.take();
    forgetNotErased();
    failuresSilenced_ = false;
    c_.ProgressBar1.setPosition(0);
    c_.ProgressBar1.setMax(turns);
    int wiped = 0;
    for (int turn = 0; turn < turns; ++turn) {
        std::string path;
        try {
            path = entries_.entryAddedBefore(turn, runStart);
            const bool erased = eraseFile(path);
            // eraseFile has dealt with the file: what fails from here on is
            // the run's, not the file's.
            path.clear();
            if (erased)
                ++wiped;
            c_.ProgressBar1.setPosition(c_.ProgressBar1.Position() + 1);
            Application.ProcessMessages();
        } catch (const std::exception& failure) {
            // A turn that failed outside eraseFile: the run goes on with the next one.
            reportFailure(runFailureMessage, path, failureReason(failure));
        }
    }
    for (NotErasedList::Entry& kept : removeEmptiedFolders(std::move(folders)))
        recordNotErased(std::move(kept.path), std::move(kept.reason));
    c_.Label1.setCaption(resultLine(wiped));
    showNotErased();
}

bool TForm1::eraseFile(const std::string& path)
{
    try {
        platform::openForTruncating(path).close();
        platform::openForTruncating(path).close();
        platform::deleteFile(path);
        return true;
    } catch (const std::exception& failure) {
        const std::string reason = failureReason(failure);
        // Recorded before the message: Back pressed while it is up empties
        // the record with the list, as it would a moment later.
        recordNotErased(path, reason);
        reportFailure(eraseFailureMessage, path, reason);
        return false;
    }
}

void TForm1::recordNotErased(std::string path, std::string reason)
{
    notErased_.add(std::move(path), std::move(reason));
}

const NotErasedList& TForm1::notErased() const
{
    return notErased_;
}

void TForm1::reportFailure(const TextToTranslate& message, const std::string& path, const std::string& reason)
{
    if (failuresSilenced_)
        return;
    const std::string detail = path.empty() ? reason : isolatedPath(path) + '\n' + reason;
    failuresSilenced_ = ShowFailure(translate(message), detail);
}

void TForm1::forgetNotErased()
{
    notErased_.clear();
    showNotErased();
}

void TForm1::showNotErased()
{
    const int count = notErased_.count();
    c_.ListBox1.showEntries(notErased_);
    if (count > 0)
        c_.Label2.setCaption(notErasedLine(count));
    c_.Label2.setVisible(count > 0);
    c_.ListBox1.setVisible(count > 0);
    c_.Image4.setVisible(count == 0);
}
