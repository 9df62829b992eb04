// What a start asks for, read from its arguments, and the answers given
// without a window.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

StartRequest opens(Arguments files)
{
    return {StartRequest::OpenWindow, std::move(files), {}};
}

StartRequest refuses(std::string option)
{
    return {StartRequest::RefuseOption, {}, std::move(option)};
}

const StartRequest help{StartRequest::ShowHelp, {}, {}};
const StartRequest version{StartRequest::ShowVersion, {}, {}};

}  // namespace

void PrintTo(const StartRequest& request, std::ostream* out)
{
    *out << "kind " << request.kind << ", option '" << request.option << "', files";
    for (const std::string& file : request.files)
        *out << " '" << file << "'";
}

TEST(CommandLine, TellsFilesFromOptions)
{
    struct Case {
        Arguments arguments;
        StartRequest expected;
    };
    const Case cases[] = {
        {{}, opens({})},
        {{"/tmp/b", "a file", "/tmp/b"}, opens({"/tmp/b", "a file", "/tmp/b"})},
        // Any bytes at all are a name: the system decides what they name.
        {{"\xff\xfe name\nline", ""}, opens({"\xff\xfe name\nline", ""})},
        {{"-"}, opens({"-"})},
        {{"--"}, opens({})},
        {{"a", "--", "-x", "--help", "--"}, opens({"a", "-x", "--help", "--"})},
        {{"--help"}, help},
        {{"--version"}, version},
        {{"a", "--version", "b"}, version},
        {{"--help", "--unknown"}, help},
        {{"--version", "--help"}, version},
        {{"--unknown", "--help"}, refuses("--unknown")},
        {{"a", "-x", "b"}, refuses("-x")},
        {{"-h"}, refuses("-h")},
        {{"--help=all"}, refuses("--help=all")},
        {{"---"}, refuses("---")},
        {{"--", "a", "--"}, opens({"a", "--"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readCommandLine(c.arguments), c.expected) << ::testing::PrintToString(c.arguments);
}

TEST(CommandLine, AnswersWithoutAWindow)
{
    struct Case {
        StartRequest request;
        int status;
        const char* outStart;
        const char* errorStart;
    };
    const Case cases[] = {
        {help, 0, "Usage: tolmerith [FILE]...\n", ""},
        {version, 0, "tolmerith " TOLMERITH_VERSION "\nLicense GPLv3+", ""},
        {refuses("--bogus"), 2, "", "tolmerith: unknown option '--bogus'"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_EQ(answerWithoutWindow(c.request, out, errors), c.status);
        EXPECT_TRUE(out.str().starts_with(c.outStart)) << out.str();
        EXPECT_TRUE(errors.str().starts_with(c.errorStart)) << errors.str();
        // A refusal is one line, for a script's log to show whole.
        if (!errors.str().empty()) {
            EXPECT_EQ(errors.str().find('\n'), errors.str().size() - 1) << errors.str();
        }
    }
}
