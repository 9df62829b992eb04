#pragma once

#include "platform/FileCalls.h"
#include "platform/Messages.h"
#include "platform/OpenDialog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// Records every message the program shows, in order, answering each at once.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QStringList messages;
    // Runs after a message is recorded, standing in for what the user does
    // while the box is up. Optional.
    std::function<void(const QString&)> onMessage;
};

// Supplies the chooser's Files: each Execute takes the next queued choice;
// an empty choice, or none left, stands for a cancel.
class ChooserScript {
public:
    ChooserScript();
    ~ChooserScript();
    ChooserScript(const ChooserScript&) = delete;
    ChooserScript& operator=(const ChooserScript&) = delete;

    void queue(QList<QByteArray> files);

private:
    QList<QList<QByteArray>> choices_;
};

// Makes the file call of the given kind fail with `error` (errno) the
// `occurrence`-th time it is made (1 = the first), counting from installation.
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

    int count(platform::FileCall call, const QByteArray& path) const;
    int count(platform::FileCall call) const;
    bool anyOpen() const;

    std::vector<std::pair<platform::FileCall, QByteArray>> calls;
    std::function<void(platform::FileCall, const QByteArray&)> onCall;
};

// Gives literal Russian and other UTF-8 text to QString.
inline QString text(const char* utf8) { return QString::fromUtf8(utf8); }

inline const char* const eraseFailureText = "Движа глюка, аднака!!!";
inline const char* const runFailureText = "Ботва, однако!";
