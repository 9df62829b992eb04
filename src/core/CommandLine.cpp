#include "CommandLine.h"

#include <ostream>

namespace {

const std::string optionsEnd = "--";
const std::string helpOption = "--help";
const std::string versionOption = "--version";

// Conventional statuses: a usage error is 2, as with the shell's own tools.
constexpr int success = 0;
constexpr int usageError = 2;

const char* const commandName = "tolmerith";

bool looksLikeOption(const std::string& argument)
{
    return argument.size() > 1 && argument.front() == '-';
}

}  // namespace

StartRequest readCommandLine(const std::vector<std::string>& arguments)
{
    StartRequest request;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (optionsEnded || !looksLikeOption(argument)) {
            request.files.push_back(argument);
        } else if (argument == optionsEnd) {
            optionsEnded = true;
        } else if (argument == helpOption) {
            return {StartRequest::ShowHelp, {}, {}};
        } else if (argument == versionOption) {
            return {StartRequest::ShowVersion, {}, {}};
        } else {
            return {StartRequest::RefuseOption, {}, argument};
        }
    }
    return request;
}

int answerWithoutWindow(const StartRequest& request, std::ostream& out, std::ostream& errors)
{
    switch (request.kind) {
    case StartRequest::ShowHelp:
        out << "Usage: " << commandName << " [FILE]...\n"
            << "Erase files: opens the eraser's window with the FILEs listed on its\n"
            << "add-files page. Nothing is erased until Next is pressed there.\n"
            << "\n"
            << "  " << helpOption << "     show this help and exit\n"
            << "  " << versionOption << "  show the version and exit\n"
            << "  " << optionsEnd << "         take every argument after it as a file, even one\n"
            << "             that starts with -\n";
        return success;
    case StartRequest::ShowVersion:
        out << commandName << ' ' << TOLMERITH_VERSION << '\n'
            << "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
            << "This is free software: you are free to change and redistribute it.\n"
            << "There is NO WARRANTY, to the extent permitted by law.\n";
        return success;
    case StartRequest::RefuseOption:
        errors << commandName << ": unknown option '" << request.option << "' (see '" << commandName << ' '
               << helpOption << "'; a file whose name starts with - goes after " << optionsEnd << ")\n";
        return usageError;
    case StartRequest::OpenWindow:
        break;
    }
    return success;
}
