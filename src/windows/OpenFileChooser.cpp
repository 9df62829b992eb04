#include "OpenFileChooser.h"

#include "Utf16.h"

#include <commdlg.h>

#include <cstdio>
#include <string_view>
#include <system_error>

namespace {

// Room for a thousand names or so; a choice that does not fit opens
// the dialog again with four times the room.
constexpr std::size_t firstCapacity = std::size_t{1} << 16;
constexpr std::size_t growth = 4;

class CommonDialogCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "common dialog"; }
    std::string message(int code) const override
    {
        char text[32];
        std::snprintf(text, sizeof text, "error 0x%04x", static_cast<unsigned>(code));
        return text;
    }
};

[[noreturn]] void raiseDialogError(DWORD code)
{
    static const CommonDialogCategory category;
    throw std::system_error(static_cast<int>(code), category, "GetOpenFileNameW");
}

// One file comes back as its full path. Several come back as their folder
// and then each name, every one ended by a null and the last by a second.
std::vector<std::string> chosenPaths(const std::wstring& buffer, WORD firstNameAt)
{
    const std::wstring_view first(buffer.c_str());
    if (firstNameAt == 0 || buffer[firstNameAt - 1u] != L'\0')
        return {narrow(first)};
    std::wstring folder(first);
    // A drive's root already ends with its separator.
    if (folder.back() != L'\\')
        folder += L'\\';
    std::vector<std::string> paths;
    for (std::size_t at = first.size() + 1; buffer[at] != L'\0';) {
        const std::wstring_view name(buffer.c_str() + at);
        paths.push_back(narrow(folder + std::wstring(name)));
        at += name.size() + 1;
    }
    return paths;
}

}  // namespace

std::vector<std::string> chooseExistingFiles(HWND owner)
{
    for (std::size_t capacity = firstCapacity;; capacity *= growth) {
        std::wstring buffer(capacity, L'\0');
        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        dialog.lpstrFile = buffer.data();
        dialog.nMaxFile = static_cast<DWORD>(buffer.size());
        // The read-only box stays: its answer is not used, but the dialog
        // looks as it always has.
        dialog.Flags = OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST |
                       OFN_NONETWORKBUTTON | OFN_ENABLESIZING;
        if (GetOpenFileNameW(&dialog))
            return chosenPaths(buffer, dialog.nFileOffset);
        const DWORD error = CommDlgExtendedError();
        if (error == 0)
            return {};
        if (error != FNERR_BUFFERTOOSMALL)
            raiseDialogError(error);
    }
}
