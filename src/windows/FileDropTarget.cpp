#include "FileDropTarget.h"

#include "DroppedFiles.h"
#include "KeptFailure.h"
#include "platform/Native.h"

#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <utility>

namespace {

// The one subclass this program puts on a window.
constexpr UINT_PTR subclassId = 1;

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

FileDropTarget::FileDropTarget(HWND window, Handler dropped) : window_(window), dropped_(std::move(dropped))
{
    if (!SetWindowSubclass(window_, procedure, subclassId, reinterpret_cast<DWORD_PTR>(this)))
        platform::native::raiseLastSystemError("SetWindowSubclass");
}

FileDropTarget::~FileDropTarget()
{
    // Gone already if the window went first: the system drops a window's
    // subclasses with it.
    RemoveWindowSubclass(window_, procedure, subclassId);
}

void FileDropTarget::accept(bool accepting)
{
    DragAcceptFiles(window_, accepting);
}

LRESULT CALLBACK FileDropTarget::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR self)
{
    if (message != WM_DROPFILES)
        return DefSubclassProc(window, message, wParam, lParam);
    const ReceivedDrop drop(reinterpret_cast<HDROP>(wParam));
    try {
        reinterpret_cast<FileDropTarget*>(self)->dropped_(filesOf(drop.get()));
    } catch (...) {
        keepFailure(std::current_exception());
    }
    return 0;
}
