#pragma once

#include "platform/FileCalls.h"
#include "platform/Messages.h"
#include "platform/OpenDialog.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Records every message the program shows, in order, answering each at once;
// for a failure also its detail, and whether the user ticks its check box.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<std::string> messages;
    // The detail of each failure message (its file and why), in order.
    std::vector<std::string> details;
    // Whether each failure message is answered with "Don't show this again
    // during this run" ticked.
    bool dontShowAgain = false;
    // Runs after a message is recorded, standing in for what the user does
    // while the box is up. Optional.
    std::function<void(const std::string&)> onMessage;
};

// Supplies the chooser's Files: each Execute takes the next queued choice;
// an empty choice, or none left, stands for a cancel.
class ChooserScript {
public:
    ChooserScript();
    ~ChooserScript();
    ChooserScript(const ChooserScript&) = delete;
    ChooserScript& operator=(const ChooserScript&) = delete;

    void queue(std::vector<std::string> files);

private:
    std::vector<std::vector<std::string>> choices_;
    std::size_t next_ = 0;
};

// Makes the file call of the given kind fail with `error` (a generic errno
// value) the `occurrence`-th time it is made (1 = the first), counting from
// installation.
class FileCallFault {
public:
    FileCallFault(platform::FileCall call, int occurrence, int error);
    ~FileCallFault();
    FileCallFault(const FileCallFault&) = delete;
    FileCallFault& operator=(const FileCallFault&) = delete;

private:
    int seen_ = 0;
};

// Every file call the program makes, so a test can tell whether a run started
// and which files it touched; onCall lets a test act at a chosen moment of a run.
class FileCallLog {
public:
    FileCallLog();
    ~FileCallLog();
    FileCallLog(const FileCallLog&) = delete;
    FileCallLog& operator=(const FileCallLog&) = delete;

    int count(platform::FileCall call, const std::string& path) const;
    int count(platform::FileCall call) const;
    bool anyOpen() const;

    std::vector<std::pair<platform::FileCall, std::string>> calls;
    std::function<void(platform::FileCall, const std::string&)> onCall;
};

inline const char* const eraseFailureText = "Движа глюка, аднака!!!";
inline const char* const runFailureText = "Ботва, однако!";
