#pragma once

#include "Form1Window.h"
#include "support/Hooks.h"

#include <QByteArray>
#include <QList>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;

// Someone at the window: clicks only the buttons on screen, chooses files
// through the chooser's hook and answers every message at once.
class WindowUser {
public:
    explicit WindowUser(Form1Window& form);

    // A hidden button is a test fault rather than a silent no-op.
    void press(const char* name) const;
    void addFiles(std::vector<std::string> files);
    void addFiles(const QList<QByteArray>& files);
    // From the welcome page: the files added, then Next, which runs the erase.
    void runOver(QList<QByteArray> files);
    // Runs `action` from the event loop. Queued before the click that starts
    // a run, it lands in the run's first dispatch of events, just after the
    // first file, as a click made while the run is going would.
    void later(std::function<void()> action) const;

    QProgressBar& bar() const;
    std::string resultText() const;
    // The list of files not erased as it shows, one line each, and the line
    // above it; both empty while the page shows its picture instead.
    std::vector<std::string> notErasedLines() const;
    std::string notErasedCountText() const;

    MessageRecorder messages;
    ChooserScript chooser;

private:
    Form1Window& form_;
};
