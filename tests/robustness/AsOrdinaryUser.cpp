#include "robustness/AsOrdinaryUser.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <grp.h>
#include <unistd.h>

namespace {

const int cannotBecomeTheUser = 126;

}  // namespace

void expectPassesAsOrdinaryUser()
{
    // The test program may sit where that user cannot reach (under /root, say),
    // so it runs from a copy in a folder the user can enter.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString copy = home.filePath(QStringLiteral("test-program"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/proc/self/exe"), copy));
    const auto readAndRun = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(copy, readAndRun));
    ASSERT_TRUE(QFile::setPermissions(home.path(), readAndRun));

    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    child.setProgram(copy);
    child.setArguments({QStringLiteral("--gtest_filter=%1.%2")
                            .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // A leak suppressions file may lie beyond that user's reach too, and the
    // offscreen window leaves nothing that needs suppressing.
    environment.remove(QStringLiteral("LSAN_OPTIONS"));
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(home.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([] {
        // Between fork and exec: system calls only.
        if (::setgroups(0, nullptr) != 0 || ::setgid(ordinaryUser) != 0 || ::setuid(ordinaryUser) != 0)
            ::_exit(cannotBecomeTheUser);
    });
    child.start();
    ASSERT_TRUE(child.waitForFinished(90'000)) << "the test as the ordinary user did not end within 90 s";
    const QByteArray output = child.readAll();
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == cannotBecomeTheUser && output.isEmpty())
        GTEST_SKIP() << "this process may not become the ordinary user";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
}
