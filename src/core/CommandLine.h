#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// What one start of the program asks for. The program takes files to list
// and, for people at a terminal, --help and --version; nothing else.
struct StartRequest {
    enum Kind {
        // The window, on the add-files page with `files` listed when there
        // are any, on the welcome page otherwise.
        OpenWindow,
        ShowHelp,
        ShowVersion,
        // `option` is not one the program knows: nothing is opened or touched.
        RefuseOption,
    };
    Kind kind = OpenWindow;
    std::vector<std::string> files;
    std::string option;

    bool operator==(const StartRequest&) const = default;
};

// Reads the arguments the program was started with, its own name left out.
// Options and files may come in any order, as with any command; the first of
// --help, --version or an unknown option decides. "--" ends the options: every
// argument after it is a file, even one that starts with "-". A lone "-" is a
// file name too.
StartRequest readCommandLine(const std::vector<std::string>& arguments);

// Answers a request that opens no window: the help or the version on `out`, a
// refused option as one line on `errors`. Returns the process exit status.
int answerWithoutWindow(const StartRequest& request, std::ostream& out, std::ostream& errors);
