#pragma once

#include "HangGuard.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Keys go to the active window only. The offscreen platform activates a
// window as soon as it is asked to; the wait only guards against a hang.
inline ::testing::AssertionResult activated(QWidget& window)
{
    window.activateWindow();
    if (QTest::qWaitForWindowActive(&window, hangGuardMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window was never made active, and keys need an active window";
}
