// The main of the tests that make real windows. They run as the program does,
// with the common controls and COM set up for the thread, on a desktop that
// needs no display.
#include "platform/Native.h"
#include "support/DisplaylessDesktop.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (const auto status = runOnDisplaylessDesktop())
        return *status;
    platform::native::initialize(argv[0]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
