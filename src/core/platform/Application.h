#pragma once

#include <string>

class TForm1;

namespace platform {

// The program's application object: starts the toolkit, owns the main window,
// runs the main loop, and lets handlers end it or give it a turn.
class TApplication {
public:
    // Starts the toolkit. Only the program's own path is passed on: the
    // program reads its command line itself, before the toolkit starts.
    void Initialize(char* programPath);

    // The program's name towards the system and the caption of its messages.
    const std::string& Title() const;
    void setTitle(std::string title);

    // Creates the main window, Form1.
    void CreateForm();
    TForm1& MainForm();

    // Shows the main window and dispatches events until Terminate; then
    // releases the window. Returns the process exit status.
    int Run();

    // Marks the main loop to stop and returns; the caller runs to its end.
    void Terminate();
    bool Terminated() const;

    // Handles every pending event before returning.
    void ProcessMessages();

private:
    std::string title_;
    bool terminated_ = false;
};

extern TApplication Application;

}  // namespace platform
