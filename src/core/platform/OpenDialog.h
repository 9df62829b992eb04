#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// What shows the system's chooser: the window that owns it.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen full paths in the chooser's order; empty when cancelled.
    virtual std::vector<std::string> chooseFiles() = 0;
};

// The open-file dialog: several existing files, never folders. Files holds
// the chosen full paths in the chooser's order; it is emptied each time the
// chooser opens, so a cancel leaves it empty.
class TOpenDialog {
public:
    explicit TOpenDialog(FileChooser& chooser);

    bool Execute();

    std::vector<std::string> Files;

    // Lets tests supply the next Files instead of showing the chooser.
    using ChooserHook = std::function<std::vector<std::string>()>;
    static void setChooserHook(ChooserHook hook);

private:
    FileChooser& chooser_;
};

}  // namespace platform
