#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

class TForm1;

// What each operating system's folder supplies to the toolkit-free program:
// the event loop, the message box, the file calls and the list's comparison.
// Texts and paths are UTF-8 (on Linux, the file system's own bytes); only the
// implementations convert to what their system speaks.
namespace platform::native {

// The arguments the program was started with, its own name left out, each
// as UTF-8 (on Linux, the bytes given). `count` and `arguments` are main's;
// a system whose main receives them in a narrower form reads its own.
std::vector<std::string> commandLineArguments(int count, char* arguments[]);
// `path` completed from the current folder when it is relative, so that it
// names the same file wherever the program looks from; otherwise as given.
std::string completePath(const std::string& path);

// Application object
void initialize(char* programPath);
void createMainForm();
// The main window's form, once createMainForm has made it.
TForm1& mainFormHandlers();
// Shows the main window, dispatches events until the quit request, then
// releases the window. Returns the process exit status.
int run();
void requestQuit();
void processMessages();

// Offers the files this start was given to a window of the program already
// open on its add-files page. True when one took them: this start then has
// nothing more to do. It matters where the system starts the program once
// per file (Windows Explorer's menu); where the files come in one start,
// there is nothing to offer them to.
bool offerFilesToOpenWindow(const std::vector<std::string>& paths);

// A modal box: `text`, no icon, one OK button, captioned `title`.
void showMessageBox(const std::string& title, const std::string& text);
// The same box with `detail` under `text` and a check box captioned
// `checkCaption`, unticked; true when it was ticked as the box closed.
bool showFailureBox(const std::string& title, const std::string& text, const std::string& detail,
                    const std::string& checkCaption);

// An open file as the system numbers it (a descriptor or a handle).
using FileId = std::intptr_t;
// Opens the disk file at `path` for erasing and cuts it to length zero, or
// creates it empty when it is missing in an existing folder. Refuses, before
// a byte is cut, anything that is not a plain disk file.
FileId openForTruncating(const std::string& path);
void closeFile(FileId file);
// For a file dropped by an exception: no failure to report, no leak.
void closeFileQuietly(FileId file) noexcept;
void deleteFile(const std::string& path);
// Whether `path` names something to list as it is: an existing file, or a
// link to one or to a folder (listed as the link, which the erase refuses);
// not a folder, nor a name of nothing.
bool isChoosableFile(const std::string& path);

// What a walk of a handed-over folder meets, told as it meets it.
class FolderVisitor {
public:
    // Anything in the tree that is not a folder walked: a file, a link (to a
    // folder too), a device, a pipe, a socket.
    virtual void entry(std::string path) = 0;
    // A folder walked: the handed-over one first, then each below it before
    // what it holds.
    virtual void folder(const std::string& path) = 0;
    // A folder the walk leaves out, with nothing under it reported: the
    // handed-over one when it must never be emptied (`neverEmptied`), or any
    // that cannot be read.
    virtual void leftOut(const std::string& path, bool neverEmptied) = 0;
    // Asked between entries; false abandons the walk.
    virtual bool goOn() = 0;

protected:
    ~FolderVisitor() = default;
};
// Walks the folder `path` names itself (not through a link in its last
// component): into its subfolders, never through a link (or reparse point)
// and never into another file system. Paths are reported under `path` as
// given, without its trailing separators. False, with nothing reported,
// when `path` names no folder. A folder that must never be emptied (the root
// of a file system, the user's home, the system's own) is decided on by its
// real path, whatever the spelling.
bool walkFolder(const std::string& path, FolderVisitor& visitor);
// Removes the folder at `path` only if it is empty, never through a link.
// Returned, not raised: a folder that still holds something is an outcome
// the run reports, not a failure of the run.
std::error_code removeEmptyFolder(const std::string& path);

// The list's order: locale-aware and case-sensitive, <0, 0 or >0 like strcmp.
int compareListText(const char* left, const char* right);

// A text of the list and the row it stands on.
struct ListRowText {
    const char* text;
    int row;
};
// Puts `rows` in compareListText's order, equal texts by row. A whole pass
// is handed over at once so that each system can sort it the way its
// comparison is cheapest for many texts, not one pair at a time. `goOn` is
// asked every few comparisons, so that the event loop takes its turns
// however long the pass; once it says no, the sort stops and returns false,
// leaving `rows` in no particular order.
bool sortListRows(std::vector<ListRowText>& rows, const std::function<bool()>& goOn);

// Catalogues of translations, shipped with the program
// The languages the system's user prefers, the most wanted first, as the
// system spells them.
std::vector<std::string> preferredLanguages();
// The catalogues the program carries, by name ("de", "pt_BR").
std::vector<std::string> catalogueNames();
// Uses the catalogue `name` for every text from now on, the toolkit's own
// included where the system has a catalogue of them; none when empty.
void loadCatalogue(const std::string& name);
// The text the catalogue in use has for `source`, in its plural form for
// `count` when that is not negative, "%n" left in; empty when it has none.
std::string catalogueText(const char* context, const char* source, const char* disambiguation, int count);

// The system's own text for `code`, in the user's language, on one line.
std::string systemErrorText(const std::error_code& code);

// Throws the last failed system call's error as a std::system_error.
[[noreturn]] void raiseLastSystemError(const char* call);

}  // namespace platform::native
