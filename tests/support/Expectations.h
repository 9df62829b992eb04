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

// The messages shown so far.
inline const std::vector<std::string>& shown(const MessageRecorder& recorder)
{
    return recorder.messages;
}

// The line the process page ends a run with.
inline std::string resultLine(int wiped)
{
    return "Process Complete. " + std::to_string(wiped) + " files wiped. Click Next to continue.";
}
