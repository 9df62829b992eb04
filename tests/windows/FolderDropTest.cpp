// Folders dropped on the list of the real window: each becomes the entries
// under it, a run erases them file by file and removes the folders it left
// empty; and which folders are never walked.
#include "FileHandover.h"
#include "FolderRules.h"
#include "Form1Window.h"
#include "KeptFailure.h"
#include "Utf16.h"
#include "platform/Native.h"
#include "support/Hooks.h"
#include "support/ScratchFolder.h"
#include "support/Win32User.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const char* const eraseFailure = "Движа глюка, аднака!!!";

class DroppedOnWindow {
public:
    DroppedOnWindow()
    {
        Form1 = &form1;
        form().btnNextClick();
    }
    ~DroppedOnWindow() { Form1 = nullptr; }
    DroppedOnWindow(const DroppedOnWindow&) = delete;
    DroppedOnWindow& operator=(const DroppedOnWindow&) = delete;

    TForm1& form() { return form1.form(); }

    // As Explorer drops files; the receiver releases the memory.
    void drop(const std::vector<std::string>& paths)
    {
        SendMessageW(listViewOf(form1.handle()), WM_DROPFILES, reinterpret_cast<WPARAM>(dropListOf(paths)), 0);
        rethrowKeptFailure();
    }

    std::vector<std::string> entries()
    {
        std::vector<std::string> texts;
        for (int row = 0; row < form().fileList().count(); ++row)
            texts.emplace_back(form().fileList().text(row));
        return texts;
    }

    Form1Window form1;
    MessageRecorder messages;
};

// Nested folders, an empty one, a read-only file (which keeps its folder),
// names with spaces and outside every ANSI code page.
TEST(FolderDropTest, ATreeIsErasedFileByFileAndTheFoldersItEmptiedAreRemoved)
{
    const ScratchFolder folder;
    folder.write("outside.txt", "outside");
    const std::string handed = folder.folder("handed");
    folder.write("handed\\top.txt", "1");
    folder.folder("handed\\with space \xd0\xa1\xd1\x82");
    folder.write("handed\\with space \xd0\xa1\xd1\x82\\nested \xe6\x97\xa5.txt", "2");
    folder.folder("handed\\a");
    folder.folder("handed\\a\\b");
    folder.write("handed\\a\\b\\deep.txt", "3");
    folder.folder("handed\\empty");
    folder.folder("handed\\kept");
    folder.write("handed\\kept\\gone.txt", "4");
    folder.write("handed\\kept\\read-only.txt", "stays");
    folder.makeReadOnly("handed\\kept\\read-only.txt");
    DroppedOnWindow window;

    window.drop({handed + "\\"});

    FileList onePass;
    onePass.add({folder.path("handed\\top.txt"), folder.path("handed\\with space \xd0\xa1\xd1\x82\\nested \xe6\x97\xa5.txt"),
                 folder.path("handed\\a\\b\\deep.txt"), folder.path("handed\\kept\\gone.txt"),
                 folder.path("handed\\kept\\read-only.txt")});
    std::vector<std::string> expected;
    for (int row = 0; row < onePass.count(); ++row)
        expected.emplace_back(onePass.text(row));
    EXPECT_EQ(window.entries(), expected);
    EXPECT_TRUE(window.messages.messages.empty());

    window.form().btnNextClick();

    EXPECT_EQ(window.messages.messages, std::vector<std::string>{eraseFailure});
    for (const char* gone : {"handed\\top.txt", "handed\\with space \xd0\xa1\xd1\x82", "handed\\a", "handed\\empty",
                             "handed\\kept\\gone.txt"})
        EXPECT_FALSE(folder.exists(gone)) << gone;
    EXPECT_EQ(folder.read("handed\\kept\\read-only.txt"), "stays");
    EXPECT_EQ(folder.read("outside.txt"), "outside");
    // The folders the run could not remove come after its file, deepest first.
    const std::string notEmpty =
        platform::native::systemErrorText(std::error_code(ERROR_DIR_NOT_EMPTY, std::system_category()));
    const NotErasedList& kept = window.form().notErased();
    ASSERT_EQ(kept.count(), 3);
    EXPECT_EQ(kept.at(1).path, folder.path("handed\\kept"));
    EXPECT_EQ(kept.at(1).reason, notEmpty);
    EXPECT_EQ(kept.at(2).path, handed);
    EXPECT_EQ(kept.at(2).reason, notEmpty);
}

// The user's profile, and a folder that holds it, are left out with one
// message naming each, and the rest of the same drop is taken.
TEST(FolderDropTest, TheProfileFolderAndWhatHoldsItAreLeftOutAndTheRestOfTheDropTaken)
{
    const ScratchFolder folder;
    const std::string users = folder.folder("users");
    const std::string profile = folder.folder("users\\me");
    folder.write("users\\me\\letter.txt", "keep");
    folder.write("users\\other.txt", "keep");
    const std::string beside = folder.write("beside.txt", "beside");
    ASSERT_TRUE(SetEnvironmentVariableW(L"USERPROFILE", std::filesystem::path(profile).wstring().c_str()));
    DroppedOnWindow window;

    window.drop({profile, users, beside});

    EXPECT_EQ(window.entries(), std::vector<std::string>{beside});
    const std::string why = "\" was left out: the system's own folders, the home folder and the roots of file "
                            "systems are never emptied.";
    EXPECT_EQ(window.messages.messages, std::vector<std::string>{"\"" + profile + why + "\n\"" + users + why});
}

// What the user does while a drop is on its way, posted before the drop so
// that its walk's first turn of the event loop delivers it: Next erases what
// is listed and nothing of the drop; a second drop joins after the first,
// its message after the first's; Clear drops both.
void postClick(Form1Window& form1, const char* button)
{
    const HWND control = form1.control(button);
    PostMessageW(form1.handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), BN_CLICKED),
                 reinterpret_cast<LPARAM>(control));
}

void postDrop(Form1Window& form1, const std::vector<std::string>& paths)
{
    const HWND list = listViewOf(form1.handle());
    PostMessageW(list, WM_DROPFILES, reinterpret_cast<WPARAM>(dropListOf(paths)), 0);
}

TEST(FolderDropTest, NextDuringADropErasesOnlyWhatIsListed)
{
    const ScratchFolder folder;
    const std::string chosen = folder.write("chosen.txt", "chosen");
    folder.folder("handed");
    const std::string handedFile = folder.write("handed\\a.txt", "a");
    DroppedOnWindow window;
    {
        ChooserScript chooser;
        chooser.queue({chosen});
        window.form().Button4Click();
    }

    postClick(window.form1, "btnNext");
    window.drop({folder.path("handed")});

    EXPECT_EQ(GetFileAttributesW(widen(chosen).c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesW(widen(handedFile).c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(window.form().notErased().count(), 0);
    EXPECT_EQ(window.entries(), std::vector<std::string>{chosen});
}

TEST(FolderDropTest, ADropDuringAnotherJoinsAfterIt)
{
    const ScratchFolder folder;
    const std::string one = folder.folder("one");
    const std::string two = folder.folder("two");
    const std::string profile = folder.folder("profile");
    const std::vector<std::string> files = {folder.write("one\\1.txt", "1"), folder.write("two\\2.txt", "2")};
    ASSERT_TRUE(SetEnvironmentVariableW(L"USERPROFILE", widen(profile).c_str()));
    wchar_t windowsFolder[MAX_PATH];
    ASSERT_GT(GetWindowsDirectoryW(windowsFolder, MAX_PATH), 0U);
    const std::string system = narrow(windowsFolder);
    DroppedOnWindow window;

    postDrop(window.form1, {two, system});
    window.drop({one, profile});

    EXPECT_EQ(window.entries(), files);
    const std::string why = "\" was left out: the system's own folders, the home folder and the roots of file "
                            "systems are never emptied.";
    EXPECT_EQ(window.messages.messages, (std::vector<std::string>{"\"" + profile + why, "\"" + system + why}));
}

TEST(FolderDropTest, ClearDropsEveryDropOnItsWay)
{
    const ScratchFolder folder;
    const std::string one = folder.folder("one");
    const std::string two = folder.folder("two");
    folder.write("one\\1.txt", "1");
    const std::string kept = folder.write("two\\2.txt", "2");
    DroppedOnWindow window;

    postDrop(window.form1, {two});
    postClick(window.form1, "Button6");
    window.drop({one});

    EXPECT_TRUE(window.entries().empty());
    window.drop({two});
    EXPECT_EQ(window.entries(), std::vector<std::string>{kept});
}

struct Refusal {
    const wchar_t* finalPath;
    bool refused;
};

const Refusal refusals[] = {
    {L"\\\\?\\C:\\", true},
    {L"C:\\", true},
    {L"d:", true},
    {L"\\\\?\\UNC\\server\\share\\", true},
    {L"\\\\server\\share", true},
    {L"\\\\?\\Volume{12345678-1234-1234-1234-123456789abc}\\", true},
    {L"\\\\?\\C:\\Windows", true},
    {L"c:\\WINDOWS\\", true},
    {L"C:\\Program Files", true},
    {L"\\\\?\\C:\\program files (x86)", true},
    {L"C:\\Users\\ann", true},
    {L"C:\\Windows\\Temp", false},
    {L"C:\\Program Files\\Old", false},
    {L"C:\\Users\\ann\\Documents", false},
    // Above the profile or a system folder: emptying it would empty that.
    {L"C:\\Users", true},
    {L"\\\\?\\c:\\USERS\\", true},
    {L"C:\\Users\\An", false},
    {L"C:\\Users\\Ann2", false},
    {L"D:\\Apps", true},
    {L"D:\\Apps\\Tools", false},
    {L"D:\\data", false},
    {L"\\\\?\\UNC\\server\\share\\data", false},
};

TEST(FolderRulesTest, RefusesEveryRootTheSystemsFoldersAndWhatHoldsThem)
{
    const std::vector<std::wstring> systemFolders = {L"C:\\Windows", L"C:\\Program Files\\",
                                                     L"C:\\Program Files (x86)", L"C:\\Users\\Ann",
                                                     L"D:\\Apps\\Program Files"};
    for (const Refusal& row : refusals) {
        SCOPED_TRACE(std::filesystem::path(row.finalPath).string());
        EXPECT_EQ(platform::native::isNeverEmptied(row.finalPath, systemFolders), row.refused);
    }
}

// Wine makes no junctions nor mounted folders, so the walk's choice is
// checked from the attributes the system reports for each entry.
TEST(FolderRulesTest, EntersOnlyFoldersThatAreNoReparsePoint)
{
    using platform::native::isWalkedInto;
    EXPECT_TRUE(isWalkedInto(FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_TRUE(isWalkedInto(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    EXPECT_FALSE(isWalkedInto(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
    EXPECT_FALSE(isWalkedInto(FILE_ATTRIBUTE_NORMAL));
    EXPECT_FALSE(isWalkedInto(FILE_ATTRIBUTE_REPARSE_POINT));
}

}  // namespace

namespace {

// Set by the hand-over test: the window's own procedure, and what the
// window saw when its walk first gave the event loop a turn.
struct HandoverWatch {
    WNDPROC windowProcedure = nullptr;
    HANDLE answered = nullptr;
    TForm1* form = nullptr;
    bool walkTurned = false;
    bool listedBeforeTheAnswer = false;
};
HandoverWatch watch;
constexpr UINT walkTurn = WM_APP + 1;

// In front of the window's procedure: a hand-over queues a message that the
// walk's first turn delivers; there the window waits until the sender has
// its answer, so a window that answered only after its walk would keep the
// sender waiting past its wait.
LRESULT CALLBACK watchedProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA)
        PostMessageW(window, walkTurn, 0, 0);
    if (message == walkTurn) {
        watch.walkTurned = true;
        WaitForSingleObject(watch.answered, 60000);
        watch.listedBeforeTheAnswer = watch.form->fileList().count() > 0;
        return 0;
    }
    return CallWindowProcW(watch.windowProcedure, window, message, wParam, lParam);
}

// Another start's offer, made from a thread of its own with a wait of a
// second, far shorter than the walk is kept waiting.
struct Offer {
    std::vector<std::string> paths;
    HANDLE answered;
    // The window's desktop, where a start looks for it; under wine a new
    // thread does not start on the desktop its process was given.
    HDESK desktop;
    bool taken = false;
};

DWORD WINAPI sendOffer(void* argument)
{
    auto& offer = *static_cast<Offer*>(argument);
    SetThreadDesktop(offer.desktop);
    offer.taken = offerFilesToWindows(offer.paths, 1000);
    SetEvent(offer.answered);
    return 0;
}

}  // namespace

// Another start hands over a folder: it has its answer as soon as the paths
// are copied, before the folder is walked, even with a wait far shorter than
// the walk; the files are listed once walked.
TEST(FolderDropTest, AHandOverIsAnsweredBeforeItsFolderIsWalked)
{
    const ScratchFolder folder;
    const std::string handed = folder.folder("handed");
    const std::string file = folder.write("handed\\a.txt", "a");
    DroppedOnWindow window;
    const HANDLE answered = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(answered, nullptr);
    watch = {reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window.form1.handle(), GWLP_WNDPROC)), answered,
             &window.form(), false, false};
    SetWindowLongPtrW(window.form1.handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&watchedProcedure));

    Offer offer{{handed}, answered, GetThreadDesktop(GetCurrentThreadId())};
    // A window whose thread has not asked for messages for a while counts
    // as hung to the sender; this one has just been made.
    platform::native::processMessages();
    const HANDLE sender = CreateThread(nullptr, 0, &sendOffer, &offer, 0, nullptr);
    ASSERT_NE(sender, nullptr);
    // The window's thread serves the hand-over and the walk, until the
    // sender has ended and the files are listed (or a hang is plain).
    const DWORD hangGuard = GetTickCount() + 60000;
    while (static_cast<LONG>(hangGuard - GetTickCount()) > 0 &&
           (WaitForSingleObject(sender, 0) != WAIT_OBJECT_0 || window.entries().empty())) {
        MsgWaitForMultipleObjects(1, &sender, FALSE, 100, QS_ALLINPUT);
        platform::native::processMessages();
    }
    SetWindowLongPtrW(window.form1.handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(watch.windowProcedure));
    CloseHandle(sender);
    CloseHandle(answered);

    EXPECT_TRUE(offer.taken);
    EXPECT_TRUE(watch.walkTurned);
    EXPECT_FALSE(watch.listedBeforeTheAnswer);
    EXPECT_EQ(window.entries(), std::vector<std::string>{file});
}
