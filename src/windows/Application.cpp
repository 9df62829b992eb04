#include "DpiScaling.h"
#include "FileHandover.h"
#include "Form1Window.h"
#include "KeptFailure.h"
#include "SystemError.h"
#include "TextDirection.h"
#include "platform/Native.h"

#include <windows.h>
#include <commctrl.h>
#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

#include <memory>

Form1Window* Form1 = nullptr;

namespace platform::native {

namespace {

std::unique_ptr<Form1Window> mainForm;

// The window's shortcuts, then Tab, the arrows and Alt with an access key as
// in a dialog.
void dispatch(MSG& message)
{
    if (Form1 == nullptr || !(Form1->translateShortcut(message) || IsDialogMessageW(Form1->handle(), &message))) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    rethrowKeptFailure();
}

}  // namespace

void initialize(char*)
{
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES;
    if (!InitCommonControlsEx(&controls))
        raiseLastSystemError("InitCommonControlsEx");
    // The shell's calls (the chooser, the names of file types) want COM on
    // the window's thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    if (FAILED(com))
        raiseSystemError(static_cast<DWORD>(com), "CoInitializeEx");
    // The shell's first answer about its known folders loads what gives it,
    // tens of milliseconds under wine. A walk asks for them before its first
    // entry, in one step: asked here, before the window shows, the walk of a
    // folder given later holds the window no longer than its other steps.
    PWSTR profile = nullptr;
    const HRESULT known = SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &profile);
    CoTaskMemFree(profile);
    if (FAILED(known))
        raiseSystemError(static_cast<DWORD>(known), "SHGetKnownFolderPath");
    makeProcessDpiAware();
    // A right-to-left language mirrors every window the program opens, the
    // system's dialogs among them, from the one layout: the system places
    // each control from the right edge of its parent.
    if (rightToLeft() && !SetProcessDefaultLayout(LAYOUT_RTL))
        raiseLastSystemError("SetProcessDefaultLayout");
}

void createMainForm()
{
    mainForm = std::make_unique<Form1Window>();
    Form1 = mainForm.get();
}

TForm1& mainFormHandlers()
{
    return mainForm->form();
}

int run()
{
    // Shown already when the start gave files.
    Form1->show();
    MSG message{};
    BOOL got = FALSE;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0)
        dispatch(message);
    if (got < 0)
        raiseLastSystemError("GetMessageW");
    Form1 = nullptr;
    mainForm.reset();
    // The status that came with the quit request.
    return static_cast<int>(message.wParam);
}

void requestQuit()
{
    // Only posted: the current handler goes on, and the system's modal loops
    // (message boxes, the chooser) end as soon as they see it.
    PostQuitMessage(0);
}

void processMessages()
{
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Taking the request out of the queue would lose it: posted again,
            // it still ends the main loop once the handler returns.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        dispatch(message);
    }
}

}  // namespace platform::native
