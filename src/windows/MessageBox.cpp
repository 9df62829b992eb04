#include "Form1Window.h"
#include "SystemError.h"
#include "TextDirection.h"
#include "Utf16.h"
#include "platform/Application.h"
#include "platform/Native.h"

#include <windows.h>
#include <commctrl.h>

namespace platform::native {

namespace {

// Owned by the main window, which it keeps from input meanwhile; before
// there is one, it holds up the whole program. Either way the system
// centres it on the screen.
HWND boxOwner()
{
    return Form1 != nullptr ? Form1->handle() : nullptr;
}

}  // namespace

void showMessageBox(const std::string& title, const std::string& text)
{
    const HWND owner = boxOwner();
    const UINT modality = owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL;
    const UINT direction = rightToLeft() ? MB_RTLREADING | MB_RIGHT : 0;
    if (MessageBoxW(owner, widen(text).c_str(), widen(title).c_str(), MB_OK | modality | direction) == 0 &&
        !Application.Terminated())
        // A box ended by a quit request that came while it was up has not failed.
        raiseLastSystemError("MessageBoxW");
}

bool showFailureBox(const std::string& title, const std::string& text, const std::string& detail,
                    const std::string& checkCaption)
{
    // A task dialog: the message as its main instruction, the file and why
    // as its content, the check box as its verification box; one OK button
    // and no icon, as the plain box.
    const std::wstring caption = widen(title);
    const std::wstring instruction = widen(text);
    const std::wstring content = widen(detail);
    const std::wstring check = widen(checkCaption);
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = boxOwner();
    config.dwCommonButtons = TDCBF_OK_BUTTON;
    if (rightToLeft())
        config.dwFlags = TDF_RTL_LAYOUT;
    config.pszWindowTitle = caption.c_str();
    config.pszMainInstruction = instruction.c_str();
    config.pszContent = content.c_str();
    config.pszVerificationText = check.c_str();
    BOOL ticked = FALSE;
    const HRESULT shown = TaskDialogIndirect(&config, nullptr, nullptr, &ticked);
    if (FAILED(shown) && !Application.Terminated())
        raiseSystemError(static_cast<DWORD>(shown), "TaskDialogIndirect");
    return ticked != FALSE;
}

}  // namespace platform::native
