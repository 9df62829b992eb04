#include "Form1Window.h"

#include "ContainerWindow.h"
#include "DpiScaling.h"
#include "DroppedFiles.h"
#include "FileHandover.h"
#include "FormText.h"
#include "KeptFailure.h"
#include "OpenFileChooser.h"
#include "Utf16.h"
#include "Win32Panel.h"
#include "Win32Picture.h"
#include "WindowClass.h"
#include "platform/Application.h"
#include "platform/Native.h"

#include <windowsx.h>

#include <stdexcept>

using platform::native::raiseLastSystemError;

namespace {

// A fixed frame with a caption and a close box, nothing to resize or minimise with.
constexpr DWORD formStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD formExStyle = 0;

// Controls are numbered after their rows, clear of IDOK and IDCANCEL, which
// the keyboard handling sends for Enter and Escape.
constexpr int firstControlId = 100;
// The shortcuts' commands, clear of those too.
constexpr WORD pasteCommand = 10;

int idOf(std::size_t row)
{
    return firstControlId + static_cast<int>(row);
}

static_assert(parentsComeFirst(form1Layout));
static_assert(form1Layout.front().kind == ComponentKind::Window);

constexpr std::size_t backRow = rowOf(form1Layout, "btnBack");
constexpr std::size_t nextRow = rowOf(form1Layout, "btnNext");
constexpr std::size_t listViewRow = rowOf(form1Layout, "ListView");
constexpr std::size_t progressBarRow = rowOf(form1Layout, "ProgressBar1");
constexpr std::size_t labelRow = rowOf(form1Layout, "Label1");
constexpr std::size_t pictureRow = rowOf(form1Layout, "Image4");
constexpr std::size_t notErasedLineRow = rowOf(form1Layout, "Label2");
constexpr std::size_t notErasedRow = rowOf(form1Layout, "ListBox1");

struct Click {
    std::size_t row;
    void (TForm1::*handler)();
};
constexpr std::array<Click, 6> clicks{{
    {backRow, &TForm1::btnBackClick},
    {nextRow, &TForm1::btnNextClick},
    {rowOf(form1Layout, "Button3"), &TForm1::Button3Click},
    {rowOf(form1Layout, "Button4"), &TForm1::Button4Click},
    {rowOf(form1Layout, "Button5"), &TForm1::Button5Click},
    {rowOf(form1Layout, "Button6"), &TForm1::Button6Click},
}};

// Ctrl+V pastes files copied in Explorer. Made once, like the window class,
// and kept for the program's life.
HACCEL shortcuts()
{
    static const HACCEL table = [] {
        ACCEL paste{FVIRTKEY | FCONTROL, 'V', pasteCommand};
        const HACCEL made = CreateAcceleratorTableW(&paste, 1);
        if (made == nullptr)
            raiseLastSystemError("CreateAcceleratorTableW");
        return made;
    }();
    return table;
}

HICON formIcon(int metricX, int metricY)
{
    const auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                                    MAKEINTRESOURCEW(form1Layout.front().resource), IMAGE_ICON,
                                                    GetSystemMetrics(metricX), GetSystemMetrics(metricY), LR_SHARED));
    if (icon == nullptr)
        raiseLastSystemError("LoadImageW");
    return icon;
}

}  // namespace

Form1Window::Form1Window()
{
    static const ATOM formClass = registerWindowClass(mainWindowClass, procedure, formIcon(SM_CXICON, SM_CYICON),
                                                      formIcon(SM_CXSMICON, SM_CYSMICON));
    const std::wstring caption = widen(formText(form1Layout.front().caption));
    if (CreateWindowExW(formExStyle, className(formClass), caption.c_str(), formStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0,
                        0, nullptr, nullptr, GetModuleHandleW(nullptr), this) == nullptr)
        raiseLastSystemError("CreateWindowExW");
    try {
        windows_.front() = window_;
        dpi_ = dpiOf(window_);
        centreOnWorkArea();
        createComponents();
        layOut();
        form_->FormCreate();
    } catch (...) {
        // The destructor does not run for a window half built.
        DestroyWindow(window_);
        throw;
    }
}

Form1Window::~Form1Window()
{
    DestroyWindow(window_);
}

HWND Form1Window::control(std::string_view name) const
{
    for (std::size_t row = 0; row < form1Layout.size(); ++row) {
        if (form1Layout[row].name == name)
            return windows_[row];
    }
    throw std::invalid_argument("no control of that name");
}

void Form1Window::show()
{
    caption_->show();
}

void Form1Window::createComponents()
{
    std::vector<HWND> pages;
    for (std::size_t row = 1; row < form1Layout.size(); ++row) {
        const Component& component = form1Layout[row];
        const HWND parent = windows_[static_cast<std::size_t>(component.parent)];
        windows_[row] = createComponent(component, parent, idOf(row));
        if (component.kind == ComponentKind::Page)
            pages.push_back(windows_[row]);
    }
    const HWND next = windows_[nextRow];
    focusToRestore_ = next;
    caption_.emplace(window_);
    notebook_.emplace(std::move(pages), next, [this] { pageShown(); });
    back_.emplace(windows_[backRow], next);
    next_.emplace(next, next);
    listView_.emplace(windows_[listViewRow]);
    progressBar_.emplace(windows_[progressBarRow]);
    label_.emplace(windows_[labelRow]);
    picture_.emplace(windows_[pictureRow]);
    notErasedLine_.emplace(windows_[notErasedLineRow]);
    notErased_.emplace(windows_[notErasedRow]);
    form_.emplace(TForm1Components{*caption_, *notebook_, *back_, *next_, *listView_, *this, *progressBar_, *label_,
                                   *picture_, *notErasedLine_, *notErased_});
    binding_.emplace(*listView_, form_->ListItems());
    dropTarget_.emplace(windows_[listViewRow],
                        [this](std::vector<std::string> paths) { form_->addDroppedFiles(std::move(paths)); });
    pageShown();
}

HWND Form1Window::createComponent(const Component& row, HWND parent, int id)
{
    switch (row.kind) {
    case ComponentKind::Notebook:
    case ComponentKind::Page:
        return createContainer(row, parent, id);
    case ComponentKind::Button:
        return Win32Button::create(row, parent, id);
    case ComponentKind::ListView:
        return Win32ListView::create(row, parent, id);
    case ComponentKind::ListBox:
        return Win32ListBox::create(row, parent, id);
    case ComponentKind::ProgressBar:
        return Win32ProgressBar::create(row, parent, id);
    case ComponentKind::Label:
        return Win32Label::create(row, parent, id);
    case ComponentKind::Picture: {
        const HWND picture = OwnerDrawn::create(row, parent, id);
        drawn_.emplace(picture, std::make_unique<Win32Picture>(picture, row));
        return picture;
    }
    case ComponentKind::Panel: {
        const HWND panel = OwnerDrawn::create(row, parent, id);
        drawn_.emplace(panel, std::make_unique<Win32Panel>(row.frame));
        return panel;
    }
    case ComponentKind::Window:
        break;
    }
    throw std::logic_error("the layout has a window inside the window");
}

void Form1Window::layOut()
{
    // The controls let go of the old font only once they have the new one.
    WindowFont font(dpi_);
    for (std::size_t row = 1; row < form1Layout.size(); ++row) {
        const RECT place = scaled(form1Layout[row].place, dpi_);
        if (!SetWindowPos(windows_[row], nullptr, place.left, place.top, place.right - place.left,
                          place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE))
            raiseLastSystemError("SetWindowPos");
        SendMessageW(windows_[row], WM_SETFONT, reinterpret_cast<WPARAM>(font.handle()), FALSE);
    }
    font_ = std::move(font);
    label_->fitToText();
    notErasedLine_->fitToText();
    listView_->fitColumns();
    notErased_->fitColumn();
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

SIZE Form1Window::outerSize() const
{
    const Placement& client = form1Layout.front().place;
    return frameSize({scaled(client.width, dpi_), scaled(client.height, dpi_)}, formStyle, formExStyle, dpi_);
}

void Form1Window::centreOnWorkArea()
{
    const SIZE frame = outerSize();
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor))
        raiseLastSystemError("GetMonitorInfoW");
    const RECT& work = monitor.rcWork;
    const int x = work.left + (work.right - work.left - frame.cx) / 2;
    const int y = work.top + (work.bottom - work.top - frame.cy) / 2;
    if (!SetWindowPos(window_, nullptr, x, y, frame.cx, frame.cy, SWP_NOZORDER | SWP_NOACTIVATE))
        raiseLastSystemError("SetWindowPos");
}

void Form1Window::dpiChanged(UINT dpi, const RECT& suggested)
{
    dpi_ = dpi;
    // The system's suggestion keeps the window where it is going; the size is
    // worked out again so the client area stays exact.
    const SIZE frame = outerSize();
    if (!SetWindowPos(window_, nullptr, suggested.left, suggested.top, frame.cx, frame.cy,
                      SWP_NOZORDER | SWP_NOACTIVATE))
        raiseLastSystemError("SetWindowPos");
    layOut();
}

void Form1Window::clicked(int id)
{
    for (const Click& click : clicks)
        if (idOf(click.row) == id) {
            // The handler may run a whole erase run, during which this window
            // dispatches further clicks into the same form.
            (*form_.*click.handler)();
            return;
        }
}

void Form1Window::activated(WPARAM state)
{
    if (LOWORD(state) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (IsChild(window_, focus))
            focusToRestore_ = focus;
        return;
    }
    // A control that went away meanwhile leaves the focus to Next.
    const HWND target = IsWindowVisible(focusToRestore_) && IsWindowEnabled(focusToRestore_) ? focusToRestore_
                                                                                                : windows_[nextRow];
    SetFocus(target);
}

void Form1Window::pageShown()
{
    dropTarget_->accept(form_->acceptsDroppedFiles());
}

bool Form1Window::translateShortcut(MSG& message)
{
    // Whichever control has the keyboard, before the dialog keys hand the
    // key to it.
    return (message.hwnd == window_ || IsChild(window_, message.hwnd)) &&
           TranslateAcceleratorW(window_, shortcuts(), &message) != 0;
}

bool Form1Window::takeHandedOverFiles(const COPYDATASTRUCT& message)
{
    // Only another start of the program sends it, from another process:
    // never a message posted or made up inside this one. What it carries is
    // trusted no further than a drop: names to list, on the add-files page
    // only, where nothing is erased before the user presses Next.
    if (InSendMessageEx(nullptr) != ISMEX_SEND || !form_->acceptsDroppedFiles())
        return false;
    std::optional<std::vector<std::string>> paths = handedOverFiles(message);
    if (!paths)
        return false;
    // The paths are copied: the start that sent them may end now, however
    // long its folders take to walk.
    ReplyMessage(TRUE);
    SetForegroundWindow(window_);
    form_->addDroppedFiles(std::move(*paths));
    return true;
}

void Form1Window::paste()
{
    // The clipboard is not even opened where pasted files would not be taken.
    if (form_->acceptsDroppedFiles())
        form_->addDroppedFiles(clipboardFiles(window_));
}

std::vector<std::string> Form1Window::chooseFiles()
{
    return chooseExistingFiles(window_);
}

LRESULT CALLBACK Form1Window::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* const created = static_cast<Form1Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* const self = reinterpret_cast<Form1Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY)
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    try {
        return self->handleMessage(message, wParam, lParam);
    } catch (...) {
        keepFailure(std::current_exception());
        return 0;
    }
}

LRESULT Form1Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // Only what the buttons report and the shortcuts (1 in the high word):
        // Enter and Escape arrive as commands from no control and mean
        // nothing here.
        if (HIWORD(wParam) == BN_CLICKED && lParam != 0)
            clicked(LOWORD(wParam));
        else if (HIWORD(wParam) == 1 && LOWORD(wParam) == pasteCommand)
            paste();
        return 0;
    case WM_NOTIFY: {
        NMHDR& header = *reinterpret_cast<NMHDR*>(lParam);
        if (binding_ && header.hwndFrom == listView_->handle())
            return binding_->answer(header);
        if (notErased_ && header.hwndFrom == notErased_->handle())
            return notErased_->answer(header);
        break;
    }
    case WM_CONTEXTMENU:
        if (notErased_ && reinterpret_cast<HWND>(wParam) == notErased_->handle()) {
            notErased_->offerMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        }
        break;
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const auto drawn = drawn_.find(item.hwndItem);
        if (drawn == drawn_.end())
            break;
        drawn->second->draw(item, dpi_);
        return TRUE;
    }
    case WM_ACTIVATE:
        if (HIWORD(wParam) != 0)  // minimised
            break;
        activated(wParam);
        return 0;
    case WM_DPICHANGED:
        dpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_SETCURSOR:
        // Over the window and every control in it.
        if (caption_->setBusyCursor())
            return TRUE;
        break;
    case WM_SHOWWINDOW:
        // The window is up, and takes files from here on whenever it is on
        // the add-files page: starts that wait with files of their own offer
        // them, even while a pass of this start's is on its way.
        if (wParam != FALSE)
            endStartTurn();
        break;
    case WM_COPYDATA:
        return takeHandedOverFiles(*reinterpret_cast<const COPYDATASTRUCT*>(lParam)) ? TRUE : FALSE;
    case WM_CLOSE:
        // The window stays until the main loop has ended: a run in progress
        // finishes first.
        platform::Application.Terminate();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}
