// A bare window taking a folder the way the program takes one it is started
// with, for the benchmark to ask from outside (QuestionProbe.h): shown and
// drawn first, it walks the folder with FindFirstFileExW and sorts the full
// paths with lstrcmpW, giving its message loop a turn whenever 10 ms have
// passed (the clock read between entries and every few comparisons); then
// its caption is the number of paths and it waits to be closed.
//   tolmerith_bare_folder_window FOLDER
#include "SlicedSort.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const wchar_t windowClass[] = L"TolmerithBareFolderWindow";
constexpr std::chrono::milliseconds slice{10};

using Clock = std::chrono::steady_clock;
Clock::time_point lastTurn;
bool quit = false;

bool goOn()
{
    if (Clock::now() - lastTurn < slice)
        return !quit;
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            quit = true;
        DispatchMessageW(&message);
    }
    lastTurn = Clock::now();
    return !quit;
}

// Every path under `folder` that is not a folder; false when stopped.
bool walk(const std::wstring& folder, std::vector<std::wstring>& paths)
{
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                           nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        return true;
    std::vector<std::wstring> subfolders;
    do {
        if (!goOn()) {
            FindClose(search);
            return false;
        }
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
            subfolders.push_back(folder + L'\\' + name);
        else
            paths.push_back(folder + L'\\' + name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    for (const std::wstring& subfolder : subfolders)
        if (!walk(subfolder, paths))
            return false;
    return true;
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputs("usage: tolmerith_bare_folder_window FOLDER\n", stderr);
        return 2;
    }
    WNDCLASSW registered{};
    registered.lpfnWndProc = procedure;
    registered.hInstance = GetModuleHandleW(nullptr);
    registered.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    registered.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    registered.lpszClassName = windowClass;
    if (RegisterClassW(&registered) == 0)
        return 1;
    const HWND window = CreateWindowExW(0, windowClass, L"", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 480,
                                        360, nullptr, nullptr, registered.hInstance, nullptr);
    if (window == nullptr)
        return 1;
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    lastTurn = Clock::now();
    std::vector<std::wstring> paths;
    const bool sorted =
        walk(argv[1], paths) &&
        slicedSort(paths, [](const std::wstring& left, const std::wstring& right) {
            return lstrcmpW(left.c_str(), right.c_str()) < 0;
        }, std::function<bool()>(goOn));
    if (sorted)
        SetWindowTextW(window, std::to_wstring(paths.size()).c_str());
    MSG message{};
    while (!quit && GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
