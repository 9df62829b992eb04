#pragma once

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Keys go to the active window only. The offscreen platform activates a
// window as soon as it is asked to; the wait only guards against a hang.
inline ::testing::AssertionResult activated(QWidget& window)
{
    constexpr int hangGuardMs = 60'000;
    window.activateWindow();
    if (QTest::qWaitForWindowActive(&window, hangGuardMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window was never made active, and keys need an active window";
}
