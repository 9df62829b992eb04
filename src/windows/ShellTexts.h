#pragma once

#include "platform/Translation.h"

// What Windows shows of the program outside its window: Explorer's verb on
// files and folders, the Start menu entry's tooltip, and the Send to entry's
// name and tooltip. The shell reads them from the .exe's string tables, one
// per catalogue, so that they come in the user's display language; the
// installer names them by id ("@tolmerith.exe,-<id>").
//
// tools/ui2win/shell_texts.py reads this file for the string tables and the
// installer: one definition a line, as written here.
struct ShellText {
    int id;
    platform::TextToTranslate text;
};

inline constexpr ShellText explorerVerb{101, platform::TextToTranslate("Shell", "Erase with Tolmerith")};
inline constexpr ShellText startMenuTip{102, platform::TextToTranslate("Shell", "Erase the files you choose")};
inline constexpr ShellText sendToName{103, platform::TextToTranslate("Shell", "Tolmerith (erase)")};
inline constexpr ShellText sendToTip{104, platform::TextToTranslate("Shell", "Erase these files with Tolmerith")};
