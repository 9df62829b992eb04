// Test entry point: a real toolkit application on the offscreen platform,
// titled as the program is, so widgets and message captions behave as in use.
#include "platform/Application.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);
    platform::Application.setTitle("Tolmerith");
    QCoreApplication::setApplicationName(QStringLiteral("Tolmerith"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
