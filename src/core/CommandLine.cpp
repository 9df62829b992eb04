/*
 * Turns the program's arguments into a StartRequest and answers the requests that need no window.
 * readCommandLine gathers files until an option settles the matter; answerWithoutWindow then
 * prints help or version to one stream, or a refusal to the other, and returns the exit status.
 * The option names are shared by both, so the help text matches what is accepted.
 */
#include "CommandLine.h"

#include "platform/Translation.h"

#include <ostream>

namespace {

const std::string optionsEnd = "--";
const std::string helpOption = "--help";
const std::string versionOption = "--version";

// Conventional statuses: a usage error is 2, as with the shell's own tools.
constexpr int success = 0;
constexpr int usageError = 2;

const char* const commandName = "tolmerith";

using platform::translate;
using platform::withArguments;

// An option and what it does; the lines of what it does after the first
// stand under the first.
void printOption(std::ostream& out, const std::string& option, const std::string& what)
{
    const std::string indent = "             ";
    // Pads to column 13, where continuation lines start: --help gets five spaces, --version two.
    // An option may have at most 11 characters, or the unsigned subtraction wraps round.
    out << "  " << option << std::string(indent.size() - 2 - option.size(), ' ');
    std::size_t start = 0;
    for (std::size_t end = what.find('\n'); end != std::string::npos; end = what.find('\n', start)) {
        out << what.substr(start, end - start) << '\n' << indent;
        start = end + 1;
    }
    out << what.substr(start) << '\n';
}

bool looksLikeOption(const std::string& argument)
{
    // A lone - and an empty argument count as files. The size test comes first because front()
    // needs a character.
    return argument.size() > 1 && argument.front() == '-';
}

}  // namespace

StartRequest readCommandLine(const std::vector<std::string>& arguments)
{
    StartRequest request;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // Once -- has been seen everything is a file, a second -- included.
        if (optionsEnded || !looksLikeOption(argument)) {
            request.files.push_back(argument);
        } else if (argument == optionsEnd) {
            optionsEnded = true;
        } else if (argument == helpOption) {
            // The first deciding option wins and drops the files gathered so far: "a --help --bad"
            // shows help, while "--bad --help" is refused.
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
        out << withArguments(translate("CommandLine", "Usage: %1 [FILE]..."), {commandName}) << '\n'
            << translate("CommandLine", "Erase files: opens the eraser's window with the FILEs listed on its\n"
                                        "add-files page. Nothing is erased until Next is pressed there.")
            << "\n\n";
        printOption(out, helpOption, translate("CommandLine", "show this help and exit"));
        printOption(out, versionOption, translate("CommandLine", "show the version and exit"));
        printOption(out, optionsEnd,
                    translate("CommandLine", "take every argument after it as a file, even one\nthat starts with -"));
        return success;
    case StartRequest::ShowVersion:
        out << commandName << ' ' << TOLMERITH_VERSION << '\n'
            << translate("CommandLine",
                         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                         "This is free software: you are free to change and redistribute it.\n"
                         "There is NO WARRANTY, to the extent permitted by law.")
            << '\n';
        return success;
    case StartRequest::RefuseOption:
        errors << withArguments(translate("CommandLine", "%1: unknown option '%2' (see '%1 %3'; a file whose name "
                                                         "starts with - goes after %4)"),
                                {commandName, request.option, helpOption, optionsEnd})
               << '\n';
        return usageError;
    case StartRequest::OpenWindow:
        // Prints nothing; the status is success and opening the window is left to the caller.
        break;
    }
    return success;
}
