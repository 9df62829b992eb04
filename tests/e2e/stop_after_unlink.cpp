// Preloaded into the program by a test that must catch an erase run at a
// given point of its course: once the program has deleted the file whose path
// is $TOLMERITH_STOP_AFTER_UNLINK, it stops itself (SIGSTOP) before doing
// anything else. The test then finds it stopped there, however fast or slow
// the machine, and decides what happens next.
#include <dlfcn.h>
#include <signal.h>

#include <cstdlib>
#include <cstring>

extern "C" int unlink(const char* path)
{
    using Unlink = int (*)(const char*);
    static const auto next = reinterpret_cast<Unlink>(dlsym(RTLD_NEXT, "unlink"));
    const int result = next(path);
    const char* const stopAfter = std::getenv("TOLMERITH_STOP_AFTER_UNLINK");
    if (result == 0 && stopAfter != nullptr && std::strcmp(path, stopAfter) == 0)
        raise(SIGSTOP);
    return result;
}
