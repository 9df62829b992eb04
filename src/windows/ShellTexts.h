#pragma once

#include "platform/Translation.h"

// What Windows shows of the program outside its window: Explorer's verb on
// files and folders, the Start menu entry's tooltip, and the Send to entry's
// name and tooltip. The shell reads them from the .exe's string tables, one
// per catalogue, so that they come in the user's display language; the ids
// are the ones the installer names ("@tolmerith.exe,-<id>").
struct ShellText {
    int id;
    platform::TextToTranslate text;
};

inline constexpr ShellText shellTexts[] = {
    {101, platform::TextToTranslate("Shell", "Erase with Tolmerith")},
    {102, platform::TextToTranslate("Shell", "Erase the files you choose")},
    {103, platform::TextToTranslate("Shell", "Tolmerith (erase)")},
    {104, platform::TextToTranslate("Shell", "Erase these files with Tolmerith")},
};
