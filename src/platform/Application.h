#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QApplication;

namespace platform {

// The program's application object: owns the toolkit application and the
// main window, runs the main loop, and lets handlers end it or give it a turn.
class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Starts the toolkit. Only the program's own path is passed on: the
    // program reads no command line.
    void Initialize(char* programPath);

    // The program's name towards the system and the caption of its messages.
    QString Title() const;
    void setTitle(const QString& title);

    template <class Form>
    Form* CreateForm()
    {
        auto form = std::make_unique<Form>();
        Form* created = form.get();
        mainForm_ = std::move(form);
        return created;
    }

    // Shows the main window and dispatches events until Terminate; then
    // releases the window and the toolkit. Returns the process exit status.
    int Run();

    // Marks the main loop to stop and returns; the caller runs to its end.
    void Terminate();
    bool Terminated() const;

    // Handles every pending event before returning.
    void ProcessMessages();

private:
    std::unique_ptr<QApplication> toolkit_;
    std::unique_ptr<QWidget> mainForm_;
    bool terminated_ = false;
};

extern TApplication Application;

}  // namespace platform
