// The add-files page of the real window: what its list shows of each entry,
// read as any reader of the list view reads it, and files dropped on the list
// or pasted with Ctrl+V, through the very messages Explorer and the keyboard
// send. What was taken is read back from the form's own list, and what a
// Name cell draws from the texts the view draws.
#include "DetailsPrinter.h"
#include "FileDetails.h"
#include "Form1Window.h"
#include "KeptFailure.h"
#include "Utf16.h"
#include "platform/Native.h"
#include "support/Hooks.h"
#include "support/ScratchFolder.h"
#include "support/Win32User.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void fail(const char* call)
{
    platform::native::raiseLastSystemError(call);
}

// The window as the program makes it, the application's main window for as
// long as it stands, so that the application's message loop serves it.
class Window {
public:
    Window()
    {
        list = listViewOf(form1.handle());
        Form1 = &form1;
    }
    ~Window() { Form1 = nullptr; }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    TForm1& form() { return form1.form(); }

    // From the welcome page, "&Add files" with `paths` as the chooser's one pass.
    void addInOnePass(std::vector<std::string> paths)
    {
        ChooserScript chooser;
        chooser.queue(std::move(paths));
        form().btnNextClick();
        form().Button4Click();
    }

    std::vector<std::string> entries()
    {
        std::vector<std::string> texts;
        const FileList& listed = form().fileList();
        for (int row = 0; row < listed.count(); ++row)
            texts.emplace_back(listed.text(row));
        return texts;
    }

    // What the list view gives for a cell, as a screen reader or the
    // end-to-end test's readback asks for it.
    std::wstring cell(int row, int column) const
    {
        std::array<wchar_t, 1024> text{};
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = text.data();
        item.cchTextMax = static_cast<int>(text.size());
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        return item.pszText;
    }

    FileDetails detailsShown(int row) const { return {cell(row, 1), cell(row, 2), cell(row, 3)}; }

    bool takesDrops() const { return (GetWindowLongPtrW(list, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0; }

    Form1Window form1;
    HWND list = nullptr;
};

HGLOBAL textOf(std::wstring_view text)
{
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (memory == nullptr)
        fail("GlobalAlloc");
    std::memcpy(GlobalLock(memory), text.data(), text.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return memory;
}

// The receiver of a drop releases its memory.
void dropOn(HWND window, const std::vector<std::string>& paths)
{
    SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(dropListOf(paths)), 0);
    rethrowKeptFailure();
}

// ---------------------------------------------------------------------------
// The details in the list.

TEST(AddFilesPageTest, EachRowShowsWhatStandsAtItsNameWhenAsked)
{
    const ScratchFolder folder;
    Window window;
    // The chooser gives what it is given: entries of every kind reach the list.
    window.addInOnePass({folder.write("half.txt", std::string(1536, 'x')), folder.write("empty.dat", ""),
                         folder.folder("sub"), folder.path("missing.txt"), folder.path("NUL")});
    ASSERT_EQ(window.form().fileList().count(), 5);

    for (int row = 0; row < 5; ++row) {
        const std::string entry(window.form().fileList().text(row));
        SCOPED_TRACE(entry);
        EXPECT_EQ(window.cell(row, 0), widen(entry));
        EXPECT_EQ(window.detailsShown(row), detailsOf(entry));
    }
}

TEST(AddFilesPageTest, ARowFollowsItsFileAsItChangesAndGoes)
{
    const ScratchFolder folder;
    Window window;
    const std::string path = folder.write("file.txt", std::string(1536, 'x'));
    window.form().btnNextClick();
    dropOn(window.list, {path});
    const FileDetails before = window.detailsShown(0);
    ASSERT_EQ(before, detailsOf(path));
    ASSERT_NE(before.size, L"");

    folder.write("file.txt", std::string(5000, 'x'));
    EXPECT_EQ(window.detailsShown(0), detailsOf(path));
    EXPECT_NE(window.detailsShown(0).size, before.size);

    ASSERT_TRUE(DeleteFileW(widen(path).c_str())) << GetLastError();
    EXPECT_EQ(window.detailsShown(0), FileDetails{});
    EXPECT_EQ(window.cell(0, 0), widen(path));
}

// ---------------------------------------------------------------------------
// Long paths in the Name column.

int CALLBACK collectText(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM texts)
{
    if (record->iType != EMR_EXTTEXTOUTW)
        return TRUE;
    const auto* const text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
    if (text->emrtext.nChars > 0)
        reinterpret_cast<std::vector<std::wstring>*>(texts)->emplace_back(
            reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + text->emrtext.offString),
            text->emrtext.nChars);
    return TRUE;
}

// The texts the view draws as it paints itself, in the order it draws them.
// Drawn into a metafile, which keeps each text as a record; without its
// double buffer the view draws straight into it rather than into a bitmap.
std::vector<std::wstring> textsDrawn(HWND list)
{
    const LRESULT extended = SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_DOUBLEBUFFER, 0);
    const HDC metafile = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    if (metafile == nullptr)
        fail("CreateEnhMetaFileW");
    // A metafile has no clip box of its own, which the view would take for
    // nothing to draw.
    RECT client{};
    if (!GetClientRect(list, &client))
        fail("GetClientRect");
    IntersectClipRect(metafile, client.left, client.top, client.right, client.bottom);
    SendMessageW(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(metafile), PRF_CLIENT);
    const HENHMETAFILE drawing = CloseEnhMetaFile(metafile);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_DOUBLEBUFFER, extended);
    if (drawing == nullptr)
        fail("CloseEnhMetaFile");
    std::vector<std::wstring> texts;
    const BOOL walked = EnumEnhMetaFile(nullptr, drawing, collectText, &texts, nullptr);
    DeleteEnhMetaFile(drawing);
    if (!walked)
        fail("EnumEnhMetaFile");
    return texts;
}

// The width of `text` in the list's font.
int widthInList(HWND list, const std::wstring& text)
{
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)));
    SIZE size{};
    const BOOL measured = GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    if (!measured)
        fail("GetTextExtentPoint32W");
    return size.cx;
}

// `drawn` is `path` with its middle cut: the path's start, an ellipsis, and
// its end with the file's name, within the Name column.
void expectCutInTheMiddle(HWND list, const std::wstring& drawn, const std::wstring& path)
{
    SCOPED_TRACE(narrow(drawn));
    const std::size_t cut = drawn.find(L"...");
    ASSERT_NE(cut, std::wstring::npos);
    const std::wstring start = drawn.substr(0, cut);
    const std::wstring end = drawn.substr(cut + 3);
    EXPECT_TRUE(path.starts_with(start));
    EXPECT_TRUE(path.ends_with(end));
    EXPECT_TRUE(end.ends_with(path.substr(path.find_last_of(L'\\'))));
    EXPECT_LE(widthInList(list, drawn), SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0));
}

struct NamedPath {
    const char* name;
    // Under the scratch folder.
    std::string folders;
    std::string file;
};

const NamedPath namedPaths[] = {
    {"in a deep folder", "first folder\\second folder\\third folder\\fourth folder", "erase-me.txt"},
    // The view itself keeps no more than the first 259 characters of a text.
    {"longer than the view keeps of a text",
     std::string(120, 'a') + "\\" + std::string(120, 'b') + "\\" + std::string(120, 'c'), "last.doc"},
    {"a name with dots and spaces", "some folder\\another one", "v1.2 final.pdf"},
};

TEST(AddFilesPageTest, TheNameCellShowsTheFileNameOfALongPath)
{
    for (const NamedPath& row : namedPaths) {
        SCOPED_TRACE(row.name);
        const ScratchFolder folder;
        // The list takes a name whether or not a file stands at it.
        const std::wstring path = widen(folder.path(row.folders + "\\" + row.file));
        Window window;
        window.addInOnePass({narrow(path)});

        const std::vector<std::wstring> drawn = textsDrawn(window.list);
        ASSERT_FALSE(drawn.empty());
        expectCutInTheMiddle(window.list, drawn.front(), path);
        // A reader of the list still gets the path whole.
        EXPECT_EQ(window.cell(0, 0), path);
    }
}

TEST(AddFilesPageTest, EachNameCellOfOneDrawingShowsItsOwnFileName)
{
    // One drawing measures its Name cells once: each row is still cut on
    // its own.
    const ScratchFolder folder;
    std::vector<std::string> paths;
    for (const NamedPath& row : namedPaths)
        paths.push_back(folder.path(row.folders + "\\" + row.file));
    Window window;
    window.addInOnePass(paths);

    // Nothing stands at the names, so each row draws its name alone.
    const std::vector<std::wstring> drawn = textsDrawn(window.list);
    const std::vector<std::string> rows = window.entries();
    ASSERT_EQ(drawn.size(), rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(rows[row]);
        expectCutInTheMiddle(window.list, drawn[row], widen(rows[row]));
    }
}

TEST(AddFilesPageTest, TheNameCellIsCutAnewWhenItsColumnIsWidened)
{
    // The cell's measure is kept from drawing to drawing: a user dragging the
    // column's edge must see the room it gives used, not the old width.
    const ScratchFolder folder;
    const NamedPath& row = namedPaths[0];
    const std::wstring path = widen(folder.path(row.folders + "\\" + row.file));
    Window window;
    window.addInOnePass({narrow(path)});
    ASSERT_FALSE(textsDrawn(window.list).empty());

    const auto width = static_cast<int>(SendMessageW(window.list, LVM_GETCOLUMNWIDTH, 0, 0));
    ASSERT_TRUE(SendMessageW(window.list, LVM_SETCOLUMNWIDTH, 0, 3 * width));
    const std::vector<std::wstring> drawn = textsDrawn(window.list);
    ASSERT_FALSE(drawn.empty());
    expectCutInTheMiddle(window.list, drawn.front(), path);
    EXPECT_GT(widthInList(window.list, drawn.front()), width);
}

TEST(AddFilesPageTest, APathThatFitsItsCellIsDrawnWhole)
{
    const std::string path = "C:\\a.txt";
    Window window;
    window.addInOnePass({path});

    const std::vector<std::wstring> drawn = textsDrawn(window.list);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), widen(path));
}

// ---------------------------------------------------------------------------
// Dropped and pasted files.

enum class Way { Drop, Paste };

struct HandOver {
    const char* name;
    Way way;
    // Next, then Back, clicked that many times from the welcome page.
    int nexts;
    int backs;
    bool taken;
};

const HandOver handOvers[] = {
    {"dropped on the welcome page", Way::Drop, 0, 0, false},
    {"dropped on the add-files page", Way::Drop, 1, 0, true},
    {"dropped back on the welcome page", Way::Drop, 1, 1, false},
    {"pasted on the welcome page", Way::Paste, 0, 0, false},
    {"pasted on the add-files page", Way::Paste, 1, 0, true},
    {"pasted back on the welcome page", Way::Paste, 1, 1, false},
};

TEST(AddFilesPageTest, TakesDroppedAndPastedFilesOnTheAddFilesPageOnly)
{
    for (const HandOver& row : handOvers) {
        SCOPED_TRACE(row.name);
        const ScratchFolder folder;
        const std::string a = folder.write("a.txt", "a");
        const std::string b = folder.write("b.txt", "b");
        // Outside any ANSI code page: only the wide form of a drop list carries it.
        const std::string wide =
            folder.write("\xd0\xa1\xd1\x82\xd0\xb8\xd1\x80\xd0\xb0\xd0\xbd\xd0\xb8\xd0\xb5.txt", "c");
        // An empty folder gives no file; names of nothing and devices are
        // left out, as the chooser never gives them; duplicates stay, as the
        // chooser's would.
        const std::vector<std::string> handed{b,    folder.folder("sub"), a, folder.path("missing.txt"),
                                              wide, folder.path("NUL"),   a};
        FileList onePass;
        onePass.add({b, a, wide, a});
        std::vector<std::string> expected;
        for (int entry = 0; row.taken && entry < onePass.count(); ++entry)
            expected.emplace_back(onePass.text(entry));

        Window window;
        for (int click = 0; click < row.nexts; ++click)
            window.form().btnNextClick();
        for (int click = 0; click < row.backs; ++click)
            window.form().btnBackClick();
        // Explorer shows whether a drop would be taken by this.
        EXPECT_EQ(window.takesDrops(), row.taken);

        if (row.way == Way::Drop) {
            dropOn(window.list, handed);
        } else {
            putOnClipboard(window.form1.handle(), CF_HDROP, dropListOf(handed));
            pressCtrlWith(window.list, 'V');
        }

        EXPECT_EQ(window.entries(), expected);
    }
}

TEST(AddFilesPageTest, CtrlVWithNoFilesOnTheClipboardAddsNothing)
{
    const ScratchFolder folder;
    Window window;
    window.form().btnNextClick();
    putOnClipboard(window.form1.handle(), CF_UNICODETEXT, textOf(widen(folder.write("named.txt", "x"))));

    pressCtrlWith(window.list, 'V');

    EXPECT_TRUE(window.entries().empty());
}

}  // namespace
