#pragma once

#include "Components.h"
#include "FileList.h"
#include "HandedFolders.h"
#include "NotErasedList.h"
#include "platform/OpenDialog.h"
#include "platform/Translation.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// The components of Form1 that its handlers use, as the window built them.
struct TForm1Components {
    TWindow& Form1;
    TNotebook& Notebook1;
    TButton& btnBack;
    TButton& btnNext;
    TListView& ListView;
    platform::FileChooser& OpenDialog1;
    TProgressBar& ProgressBar1;
    TLabel& Label1;
    // What a run could not erase, shown in place of the process page's picture.
    TImage& Image4;
    TLabel& Label2;
    TListBox& ListBox1;
};

// The wizard: welcome, add files, process, finish. The window's components and
// their places live in Unit1.ui; this class holds the handlers and the erase
// run, and each toolkit's window calls them on its events.
class TForm1 {
public:
    enum Page { WelcomePage, AddFilesPage, ProcessPage, FinishPage, PageCount };

    explicit TForm1(const TForm1Components& components);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    void FormCreate();
    void btnBackClick();
    void btnNextClick();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

    // Files dropped on the list or pasted into it: taken on the add-files page
    // only, as one pass of the chooser, leaving out names of nothing. A folder
    // becomes every entry under it that is not a folder; one message names
    // the folders left out. The walk, the sort and the merge go between turns
    // of the event loop; what they bring is dropped if the user leaves the
    // list meanwhile (another page, Clear list, Exit), and a pass that comes
    // while another is on its way joins after it.
    bool acceptsDroppedFiles() const;
    void addDroppedFiles(std::vector<std::string> paths);

    // Files handed over as the program starts: the window shows on the
    // add-files page, then takes them in as one pass of the chooser, so that
    // any message about them comes over it. With none, it stays on the
    // welcome page, not yet shown.
    void openWithFiles(std::vector<std::string> paths);

    void setCaptions();
    // One erase run over the entries listed when it starts.
    void wipeFiles();
    // Erases one file; on failure records it as not erased, shows the erase
    // failure message itself, and reports whether the file is gone.
    bool eraseFile(const std::string& path);

    // A file the run leaves on disk and why (UTF-8), listed when the run
    // ends; the list starts empty with each run and is emptied by Back.
    void recordNotErased(std::string path, std::string reason);
    const NotErasedList& notErased() const;

    FileList& ListItems();
    const FileList& fileList() const;

private:
    int pageIndex() const;
    void setPageIndex(int index);
    // A pass on its way into the list.
    struct Incoming {
        std::vector<std::string> paths;
        // Dropped, pasted or handed over, so its folders are walked; the
        // chooser's are taken as they are.
        bool walked;
        // listsLeft_ when it came: the pass is for the list shown then.
        std::uint64_t listsLeft;
    };
    // Queues a pass and, unless one is on its way already, takes in each
    // queued pass in turn.
    void takeIn(std::vector<std::string> paths, bool walked);
    void takeInPass(Incoming pass);
    bool isStillFor(const Incoming& pass) const;
    // Whether the list shown when listsLeft_ was `listsLeft` still is, and
    // the program goes on.
    bool isListShown(std::uint64_t listsLeft) const;
    // Between steps of a pass for the list shown when it came: gives the
    // event loop its turns (the first one at once, or only once the pass has
    // taken a while), and says whether that list is still the one shown.
    std::function<bool()> turnsFor(std::uint64_t listsLeft, bool turnAtOnce);

    // Shows `message` with the file (when the failure is about one) and why,
    // unless the user asked for no more failure messages in this run.
    void reportFailure(const platform::TextToTranslate& message, const std::string& path, const std::string& reason);
    void forgetNotErased();
    // The list of what was not erased in place of the picture, or the
    // picture alone when there is nothing to list.
    void showNotErased();

    TForm1Components c_;
    FileList entries_;
    HandedFolders handedFolders_;
    // Counts the times the user left the list shown (another page, Clear list).
    std::uint64_t listsLeft_ = 0;
    NotErasedList notErased_;
    bool failuresSilenced_ = false;
    std::deque<Incoming> incoming_;
    bool takingIn_ = false;
    platform::TOpenDialog OpenDialog1;
};
