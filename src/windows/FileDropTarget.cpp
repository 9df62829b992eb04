#include "FileDropTarget.h"

#include "DroppedFiles.h"
#include "KeptFailure.h"
#include "platform/Native.h"

#include <shellapi.h>

#include <exception>
#include <utility>

namespace {

// The receiver of a drop releases it, whatever becomes of the files.
class ReceivedDrop {
public:
    explicit ReceivedDrop(HDROP drop) : drop_(drop) {}
    ReceivedDrop(const ReceivedDrop&) = delete;
    ReceivedDrop& operator=(const ReceivedDrop&) = delete;
    ~ReceivedDrop() { DragFinish(drop_); }
    HDROP get() const { return drop_; }

private:
    HDROP drop_;
};

}  // namespace

// The window's procedure is replaced outright, not chained with
// SetWindowSubclass: under Wine a chained window asks the server for its
// chain at every message it gets, twice, and the list this serves gets
// several for each page it scrolls and each row it draws.
FileDropTarget::FileDropTarget(HWND window, Handler dropped) : window_(window), dropped_(std::move(dropped))
{
    SetLastError(ERROR_SUCCESS);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (GetLastError() != ERROR_SUCCESS)
        platform::native::raiseLastSystemError("SetWindowLongPtrW");
    own_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FileDropTarget::procedure)));
    if (own_ == nullptr)
        platform::native::raiseLastSystemError("SetWindowLongPtrW");
}

FileDropTarget::~FileDropTarget()
{
    // Nothing to give back if the window went first.
    if (!IsWindow(window_))
        return;
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own_));
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
}

void FileDropTarget::accept(bool accepting)
{
    DragAcceptFiles(window_, accepting);
}

LRESULT CALLBACK FileDropTarget::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* const self = reinterpret_cast<FileDropTarget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message != WM_DROPFILES)
        return CallWindowProcW(self->own_, window, message, wParam, lParam);
    const ReceivedDrop drop(reinterpret_cast<HDROP>(wParam));
    try {
        self->dropped_(filesOf(drop.get()));
    } catch (...) {
        keepFailure(std::current_exception());
    }
    return 0;
}
