#pragma once

#include "Form1Window.h"
#include "support/WindowUser.h"

#include <QByteArray>
#include <QList>

#include <string>
#include <vector>

// The real window, shown on the offscreen platform and walked through its
// buttons as a user would, with the chooser's choice supplied by its hook.
// Any message the program shows means the measured work went wrong.
class WizardDriver {
public:
    WizardDriver();

    // From the welcome page to the add-files page.
    void toAddFilesPage();
    // "&Add files" with `paths` as the chooser's one pass.
    void addFiles(std::vector<std::string> paths);
    void clearList();
    // Next on the add-files page: the process page and the erase run in one click.
    void startRun();
    // Back from the process page: the add-files page with the list emptied.
    void backToAddFiles();

    Form1Window& form();
    // Each failure message from now on is answered with "Don't show this
    // again during this run" ticked.
    void tickDontShowAgain();
    // Throws when the program has shown any message since the last call.
    void expectNoMessage();
    // Throws unless the program has shown `count` messages since the last call.
    void expectMessages(std::size_t count);

private:
    Form1Window form_;
    WindowUser user_{form_};
};
