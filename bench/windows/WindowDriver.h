#pragma once

#include "Form1Window.h"
#include "support/Hooks.h"

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

// The real window, the application's main window while it stands, walked
// through its buttons as a user clicks them, with the chooser's choice
// supplied by its hook. Any message the program shows means the measured
// work went wrong.
class WindowDriver {
public:
    WindowDriver();
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    // From the welcome page to the add-files page, and back.
    void toAddFilesPage();
    void toWelcomePage();
    // "&Add files" with `paths` as the chooser's one pass.
    void addFiles(std::vector<std::string> paths);
    void clearList();
    // Next on the add-files page: the process page and the erase run in one click.
    void startRun();
    // Back from the process page: the add-files page with the list emptied.
    void backToAddFiles();

    HWND listView() const { return list_; }
    // Each failure message from now on is answered with "Don't show this
    // again during this run" ticked.
    void tickDontShowAgain();
    // Files the last run listed as not erased.
    int notErasedCount();
    HWND progressBar() const { return window_.control("ProgressBar1"); }
    // Throws when the program has shown any message since the last call.
    void expectNoMessage();
    // Throws unless the program has shown `count` messages since the last call.
    void expectMessages(std::size_t count);
    // Throws as expectNoMessage does, or when the list does not hold exactly
    // `count` entries: the measured work did not take every file.
    void expectListed(std::size_t count);
    // The list's entries, in its order.
    std::vector<std::string> listed();

private:
    void click(const char* control);

    Form1Window window_;
    HWND list_;
    MessageRecorder messages_;
    ChooserScript chooser_;
};
