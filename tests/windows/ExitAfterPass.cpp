// The program wine_run_test.sh hands to the runner: it reports a pass the way
// GoogleTest does, then ends as it is told, so that the test can check that
// only an orderly end after a pass counts as one.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

// Torn down by the C runtime after main has returned, where the test
// program's own statics are torn down too.
struct FaultAtExit {
    bool armed = false;

    ~FaultAtExit()
    {
        if (armed)
            RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    }
} faultAtExit;

}  // namespace

int main(int argc, char** argv)
{
    const char* how = argc == 2 ? argv[1] : "";
    std::puts("[  PASSED  ] 1 test.");
    std::fflush(stdout);
    if (std::strcmp(how, "pass") == 0)
        return 0;
    if (std::strcmp(how, "fault-at-exit") == 0) {
        faultAtExit.armed = true;
        return 0;
    }
    if (std::strcmp(how, "wait") == 0) {
        // Until the test closes the standard input, having ended wine first.
        while (std::getchar() != EOF) {
        }
        return 0;
    }
    std::fprintf(stderr, "usage: %s {pass | fault-at-exit | wait}\n", argv[0]);
    return 2;
}
