#include "Form1Window.h"
#include "Utf16.h"
#include "platform/Application.h"
#include "platform/Native.h"

#include <windows.h>

namespace platform::native {

void showMessageBox(const std::string& title, const std::string& text)
{
    // Owned by the main window, which it keeps from input meanwhile; before
    // there is one, it holds up the whole program. Either way the system
    // centres it on the screen.
    const HWND owner = Form1 != nullptr ? Form1->handle() : nullptr;
    const UINT modality = owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL;
    if (MessageBoxW(owner, widen(text).c_str(), widen(title).c_str(), MB_OK | modality) == 0 &&
        !Application.Terminated())
        // A box ended by a quit request that came while it was up has not failed.
        raiseLastSystemError("MessageBoxW");
}

}  // namespace platform::native
