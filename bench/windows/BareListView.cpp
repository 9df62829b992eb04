/*
 * Builds a second owner-data list view that looks like a given one, and serves its text on
 * request. The constructor reads style, font and columns from the model by messages. setRows
 * stores the strings and tells the control only how many rows there are; the control then asks for
 * cells by WM_NOTIFY, which the window procedure passes to giveText. The control works from that
 * count and giveText from paths_, so the two must change together.
 */
#include "BareListView.h"

#include "platform/Native.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

BareListView::BareListView(HWND like) : window_(like, procedure, this)
{
    // The scroll bar bits mirror what the model shows at this moment, so they are dropped and the
    // new control sets its own. LVS_OWNERDATA can be given only at creation, so it has to come
    // along in this copied style.
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(like, GWL_STYLE)) & ~WS_VSCROLL & ~WS_HSCROLL;
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(like, GWL_EXSTYLE));
    list_ = CreateWindowExW(exStyle, WC_LISTVIEWW, L"", style | WS_CHILD | WS_VISIBLE, 0, 0, window_.width(),
                            window_.height(), window_.handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (list_ == nullptr)
        platform::native::raiseLastSystemError("CreateWindowExW");
    const auto extended = static_cast<DWORD>(SendMessageW(like, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    // The same value serves as mask and as bits: what the model has on is turned on, and other
    // extended styles stay as they are.
    SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
    SendMessageW(list_, WM_SETFONT, static_cast<WPARAM>(SendMessageW(like, WM_GETFONT, 0, 0)), FALSE);
    const HWND header = reinterpret_cast<HWND>(SendMessageW(like, LVM_GETHEADER, 0, 0));
    const int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    for (int column = 0; column < columns; ++column) {
        wchar_t title[64] = {};
        LVCOLUMNW wanted{};
        wanted.mask = LVCF_TEXT | LVCF_WIDTH;
        wanted.pszText = title;
        wanted.cchTextMax = static_cast<int>(std::size(title));
        SendMessageW(like, LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&wanted));
        // Added after the read, so the subitem is this loop's number and not the model's. giveText
        // picks the text by subitem: column 2 must ask for subitem 2 to get the type.
        wanted.mask |= LVCF_SUBITEM;
        wanted.iSubItem = column;
        if (SendMessageW(list_, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&wanted)) < 0)
            platform::native::raiseLastSystemError("LVM_INSERTCOLUMNW");
    }
}

void BareListView::setRows(std::vector<std::string> paths, std::vector<FileDetails> details)
{
    paths_ = std::move(paths);
    details_ = std::move(details);
    SendMessageW(list_, LVM_SETITEMCOUNT, paths_.size(), 0);
}

LRESULT CALLBACK BareListView::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Null while the window is being created, since BareWindow stores the pointer only afterwards;
    // such messages take the default path.
    const auto* const self = BareWindow::of<BareListView>(window);
    if (message == WM_NOTIFY && self != nullptr) {
        auto& header = *reinterpret_cast<NMHDR*>(lParam);
        if (header.hwndFrom == self->list_ && header.code == LVN_GETDISPINFOW)
            self->giveText(*reinterpret_cast<NMLVDISPINFOW*>(lParam));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void BareListView::giveText(NMLVDISPINFOW& request) const
{
    LVITEMW& item = request.item;
    // The control may ask for other things than text, and the buffer counts only when LVIF_TEXT is
    // set. A row outside paths_ leaves the request untouched.
    if ((item.mask & LVIF_TEXT) == 0 || item.cchTextMax <= 0 || item.iItem < 0 ||
        static_cast<std::size_t>(item.iItem) >= paths_.size())
        return;
    const auto row = static_cast<std::size_t>(item.iItem);
    if (item.iSubItem == 0) {
        const std::string& path = paths_[row];
        // Given a byte count, the call writes no terminator, so one place is kept back and the
        // null is added by hand.
        const int length = MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), item.pszText,
                                               item.cchTextMax - 1);
        item.pszText[length] = L'\0';
        return;
    }
    static const std::wstring blank;
    // details_ may be shorter than paths_, or empty as by default; such rows, and columns past 3,
    // read as blank.
    const FileDetails* const details = row < details_.size() ? &details_[row] : nullptr;
    const std::wstring& text = details == nullptr  ? blank
                               : item.iSubItem == 1 ? details->size
                               : item.iSubItem == 2 ? details->type
                               : item.iSubItem == 3 ? details->date
                                                    : blank;
    // Cut to fit with its null: a buffer of 5 takes 4 characters of a longer text and the null at
    // index 4.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(item.cchTextMax) - 1);
    std::copy_n(text.cbegin(), length, item.pszText);
    item.pszText[length] = L'\0';
}
