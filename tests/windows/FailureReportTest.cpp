// A run that fails on files, through the real window: each failure names its
// file and why under the unchanged message, in the system's task dialog with
// its check box, and the run ends with the list of what was not erased in
// place of the picture, read back as a screen reader reads the list view.
#include "Form1Window.h"
#include "KeptFailure.h"
#include "Utf16.h"
#include "platform/Application.h"
#include "platform/Native.h"
#include "support/Hooks.h"
#include "support/ScratchFolder.h"
#include "support/Win32User.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

std::string systemText(DWORD code)
{
    return platform::native::systemErrorText(std::error_code(static_cast<int>(code), std::system_category()));
}

// The window as the program makes it, the application's main window for as
// long as it stands, clicked as the mouse clicks its buttons.
class Window {
public:
    Window() { Form1 = &form1; }
    ~Window() { Form1 = nullptr; }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void click(const char* button)
    {
        SendMessageW(form1.control(button), BM_CLICK, 0, 0);
        rethrowKeptFailure();
        platform::native::processMessages();
    }

    void runOver(const std::vector<std::string>& files)
    {
        click("btnNext");
        chooser.queue(files);
        click("Button4");
        click("btnNext");
    }

    bool shows(const char* control) const
    {
        return (GetWindowLongPtrW(form1.control(control), GWL_STYLE) & WS_VISIBLE) != 0;
    }

    std::string text(const char* control) const
    {
        std::array<wchar_t, 256> text{};
        GetWindowTextW(form1.control(control), text.data(), static_cast<int>(text.size()));
        return narrow(text.data());
    }

    // The failure list's lines, as any reader of the list view asks for them.
    std::vector<std::string> notErasedLines() const
    {
        const HWND list = form1.control("ListBox1");
        std::vector<std::string> lines;
        const auto rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
        for (int row = 0; row < rows; ++row) {
            std::array<wchar_t, 1024> text{};
            LVITEMW item{};
            item.pszText = text.data();
            item.cchTextMax = static_cast<int>(text.size());
            SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
            lines.push_back(narrow(item.pszText));
        }
        return lines;
    }

    Form1Window form1;
    ChooserScript chooser;
};

// Holds a file open sharing nothing, as another program may.
class HeldOpen {
public:
    explicit HeldOpen(const std::string& path)
        : file_(CreateFileW(widen(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr))
    {
    }
    ~HeldOpen() { CloseHandle(file_); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

private:
    HANDLE file_;
};

struct FailureCause {
    const char* name;
    // Builds the case in the folder and gives the path to choose.
    std::function<std::string(const ScratchFolder&)> make;
    bool heldOpen;
    std::function<std::string()> reason;
};

void PrintTo(const FailureCause& cause, std::ostream* out)
{
    *out << cause.name;
}

std::string withAttributes(const ScratchFolder& folder, const char* name, DWORD attributes)
{
    const std::string path = folder.write(name, "precious");
    SetFileAttributesW(widen(path).c_str(), attributes);
    return path;
}

auto words(const char* text)
{
    return [text] { return std::string(text); };
}

const FailureCause failureCauses[] = {
    {"ReadOnly", [](const ScratchFolder& f) { return withAttributes(f, "readonly", FILE_ATTRIBUTE_READONLY); }, false,
     words("is read-only; kept")},
    {"Hidden", [](const ScratchFolder& f) { return withAttributes(f, "hidden", FILE_ATTRIBUTE_HIDDEN); }, false,
     words("is hidden; kept")},
    {"System", [](const ScratchFolder& f) { return withAttributes(f, "system", FILE_ATTRIBUTE_SYSTEM); }, false,
     words("is a system file; kept")},
    {"Folder", [](const ScratchFolder& f) { return f.folder("folder"); }, false,
     words("is a folder; folders are not erased")},
    {"MissingFolder", [](const ScratchFolder& f) { return f.path("absent\\file"); }, false,
     [] { return systemText(ERROR_PATH_NOT_FOUND); }},
    {"HeldOpenSharingNothing", [](const ScratchFolder& f) { return f.write("held", "precious"); }, true,
     [] { return systemText(ERROR_SHARING_VIOLATION); }},
    {"DeviceName", [](const ScratchFolder& f) { return f.path("NUL"); }, false,
     words("is a device or pipe; only disk files are erased")},
    {"Pipe", [](const ScratchFolder&) { return std::string("\\\\.\\pipe\\tolmerith-failure-test"); }, false,
     words("is a device or pipe; only disk files are erased")},
};

class FailureCauseTest : public ::testing::TestWithParam<FailureCause> {};

TEST_P(FailureCauseTest, NamesTheFileAndWhyAndListsIt)
{
    const FailureCause& cause = GetParam();
    const ScratchFolder folder;
    const std::string failing = cause.make(folder);
    const std::string erased = folder.write("erased", "gone");
    const std::string reason = cause.reason();
    ASSERT_FALSE(reason.empty());
    ASSERT_NE(reason.back(), '\n');
    MessageRecorder messages;
    Window window;
    {
        std::optional<HeldOpen> held;
        if (cause.heldOpen)
            held.emplace(failing);
        window.runOver({failing, erased});
    }

    EXPECT_EQ(messages.messages, std::vector<std::string>{eraseFailureText});
    EXPECT_EQ(messages.details, std::vector<std::string>{failing + '\n' + reason});
    EXPECT_EQ(window.notErasedLines(), std::vector<std::string>{failing + ": " + reason});
    EXPECT_EQ(window.text("Label2"), "1 file was not erased:");
    EXPECT_TRUE(window.shows("ListBox1"));
    EXPECT_TRUE(window.shows("Label2"));
    EXPECT_FALSE(window.shows("Image4"));
    EXPECT_EQ(window.text("Label1"), "Process Complete. 1 files wiped. Click Next to continue.");
    EXPECT_FALSE(folder.exists("erased"));
}

INSTANTIATE_TEST_SUITE_P(Causes, FailureCauseTest, ::testing::ValuesIn(failureCauses),
                         [](const ::testing::TestParamInfo<FailureCause>& row) { return std::string(row.param.name); });

TEST(FailureListTest, ARunWithoutFailureKeepsThePictureAndBackForgetsTheList)
{
    const ScratchFolder folder;
    MessageRecorder messages;
    Window window;
    window.runOver({folder.write("a", "1")});
    EXPECT_TRUE(window.shows("Image4"));
    EXPECT_FALSE(window.shows("ListBox1"));
    EXPECT_FALSE(window.shows("Label2"));

    window.click("btnBack");
    window.runOver({withAttributes(folder, "kept", FILE_ATTRIBUTE_READONLY)});
    EXPECT_TRUE(window.shows("ListBox1"));
    window.click("btnBack");
    EXPECT_TRUE(window.notErasedLines().empty());
    EXPECT_TRUE(window.shows("Image4"));
    EXPECT_FALSE(window.shows("ListBox1"));
}

// What a task dialog shows, read as a screen reader reads it.
struct SeenDialog {
    std::wstring title;
    std::vector<std::wstring> texts;
};

std::wstring classOf(HWND window)
{
    std::array<wchar_t, 32> kind{};
    GetClassNameW(window, kind.data(), static_cast<int>(kind.size()));
    return kind.data();
}

std::wstring textOf(HWND window)
{
    std::array<wchar_t, 1024> text{};
    GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    return text.data();
}

// Answers each dialog of this thread as it comes up: reads it, ticks its
// check box and presses OK. A timer of the thread's does it, which the
// dialog's own message loop serves while the run waits for the dialog.
class DialogAnswerer {
public:
    DialogAnswerer() : timer_(SetTimer(nullptr, 0, 10, &DialogAnswerer::tick)) { current = this; }
    ~DialogAnswerer()
    {
        KillTimer(nullptr, timer_);
        current = nullptr;
    }
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    std::vector<SeenDialog> seen;

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD)
    {
        if (current != nullptr)
            EnumThreadWindows(GetCurrentThreadId(), &DialogAnswerer::answer, 0);
    }

    static BOOL CALLBACK answer(HWND dialog, LPARAM)
    {
        if (classOf(dialog) != L"#32770" || !IsWindowVisible(dialog) || dialog == current->answered_)
            return TRUE;
        current->answered_ = dialog;
        SeenDialog shown{textOf(dialog), {}};
        std::vector<HWND> children;
        EnumChildWindows(
            dialog,
            [](HWND child, LPARAM into) -> BOOL {
                reinterpret_cast<std::vector<HWND>*>(into)->push_back(child);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&children));
        HWND check = nullptr;
        HWND ok = nullptr;
        for (const HWND child : children) {
            if (!textOf(child).empty())
                shown.texts.push_back(textOf(child));
            const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK;
            if (classOf(child) == L"Button" && (style == BS_AUTOCHECKBOX || style == BS_CHECKBOX))
                check = child;
            if (GetDlgCtrlID(child) == IDOK)
                ok = child;
        }
        current->seen.push_back(shown);
        if (check != nullptr)
            SendMessageW(check, BM_CLICK, 0, 0);
        if (ok != nullptr)
            SendMessageW(ok, BM_CLICK, 0, 0);
        else
            PostMessageW(dialog, WM_CLOSE, 0, 0);
        return FALSE;
    }

    static inline DialogAnswerer* current = nullptr;
    UINT_PTR timer_;
    HWND answered_ = nullptr;
};

bool holds(const std::vector<std::wstring>& texts, const std::string& text)
{
    for (const std::wstring& each : texts)
        if (each == widen(text))
            return true;
    return false;
}

// The system's own dialog: the message as its main instruction, the file and
// why as its content, the check box, which once ticked silences the rest of
// the run; Ctrl+C then copies the whole list.
TEST(FailureDialogTest, NamesTheFileAndItsCheckBoxSilencesTheRun)
{
    const ScratchFolder folder;
    const std::string first = withAttributes(folder, "a", FILE_ATTRIBUTE_READONLY);
    const std::string second = withAttributes(folder, "b", FILE_ATTRIBUTE_READONLY);
    Window window;
    platform::Application.setTitle("Tolmerith");
    const DialogAnswerer answerer;
    window.runOver({first, second, folder.write("c", "erased")});
    const std::vector<SeenDialog>& seen = answerer.seen;

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, L"Tolmerith");
    EXPECT_TRUE(holds(seen[0].texts, eraseFailureText));
    EXPECT_TRUE(holds(seen[0].texts, first + "\nis read-only; kept"));
    EXPECT_TRUE(holds(seen[0].texts, "Don't show this again during this run"));
    EXPECT_EQ(window.notErasedLines(),
              (std::vector<std::string>{first + ": is read-only; kept", second + ": is read-only; kept"}));
    EXPECT_EQ(window.text("Label2"), "2 files were not erased:");

    pressCtrlWith(window.form1.control("ListBox1"), 'C');
    ASSERT_TRUE(OpenClipboard(nullptr));
    const auto copied = static_cast<HGLOBAL>(GetClipboardData(CF_UNICODETEXT));
    const std::wstring text = copied != nullptr ? static_cast<const wchar_t*>(GlobalLock(copied)) : L"";
    if (copied != nullptr)
        GlobalUnlock(copied);
    CloseClipboard();
    EXPECT_EQ(narrow(text), first + "\tis read-only; kept\r\n" + second + "\tis read-only; kept\r\n");
}

}  // namespace
