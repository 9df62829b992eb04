#pragma once

#include "support/Hooks.h"

#include <QByteArray>

#include <ostream>
#include <string>
#include <vector>

// Failure output shows paths and contents as text, not as lists of bytes.
// Global, beside QByteArray, so the test framework's printer finds it.
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}

// The messages shown so far, as comparable standard strings.
inline std::vector<std::string> shown(const MessageRecorder& recorder)
{
    std::vector<std::string> result;
    for (const QString& message : recorder.messages)
        result.push_back(message.toStdString());
    return result;
}

// The line the process page ends a run with.
inline std::string resultLine(int wiped)
{
    return "Process Complete. " + std::to_string(wiped) + " files wiped. Click Next to continue.";
}
