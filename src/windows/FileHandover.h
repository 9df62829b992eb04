#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// Explorer starts a file menu's command once for each selected file. So that
// the files end in one list, a start with files first offers them to a window
// of the program that is open on its add-files page; only when none takes
// them does it open a window of its own. The offer is a WM_COPYDATA message:
// full paths in UTF-16, each ended by a NUL.

// The class of the program's main window, by which a start finds it.
inline constexpr wchar_t mainWindowClass[] = L"TolmerithForm1";
// Tells a handover from any other WM_COPYDATA a window may be sent.
inline constexpr ULONG_PTR handoverTag = 0x546F6C46;

// Ends this start's turn to look for a window, taken by
// platform::native::offerFilesToOpenWindow: called once the start's own
// window is up and takes files, so that the starts that waited offer theirs
// to it. Nothing to do for a start that took no turn.
void endStartTurn();

// Offers `paths` to each open window of the program in turn, waiting at most
// `wait` milliseconds for each to answer; true when one took them. A window
// answers once it has copied the paths, before it walks their folders.
bool offerFilesToWindows(const std::vector<std::string>& paths, DWORD wait);

// The paths a handover message carries, as UTF-8; none when the message is
// not a well-formed handover.
std::optional<std::vector<std::string>> handedOverFiles(const COPYDATASTRUCT& message);
