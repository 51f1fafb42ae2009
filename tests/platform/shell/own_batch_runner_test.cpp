// Batch files started through the shell run in velmorun.exe, a process of their own.
#include "platform/shell/own_batch_runner.h"
#include "platform/shell/runner_program.h"
#include "platform/shell/shell.h"
#include "tests/support/test_prefix.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace platform::shell {
namespace {

using testing_support::TestPrefix;

// The batch runs in another process, so its effect can come after startProgram has returned. The
// file is looked up once more at the end, which tells a deletion from a wait that ran out after
// ten seconds.
bool WaitUntilGone(const dosfs::DosFs& fs, const QString& dosPath) {
    QDeadlineTimer deadline(10000);
    while (fs.exists(dosPath) && !deadline.hasExpired())
        QThread::msleep(20);
    return !fs.exists(dosPath);
}

TEST(OwnBatchRunner, TheRemovalBatchDeletesItselfAndTheInstallFolder) {
    // VELMO_DIST names the folder that holds the built runner; without it there is nothing to copy
    // and the test is skipped.
    const QString dist = qEnvironmentVariable("VELMO_DIST");
    if (dist.isEmpty())
        GTEST_SKIP() << "VELMO_DIST not set";
    TestPrefix prefix;
    dosfs::DosFs& fs = prefix.fs();
    // The prefix's own copy of the runner; none lies beside the test program.
    ASSERT_TRUE(QFile::copy(dist + QLatin1Char('/') + RunnerFileName(), fs.toHost(RunnerInSystemFolder())));
    prefix.put(QStringLiteral("c:\\my velmos\\setup.exe"), "setup");
    prefix.put(QStringLiteral("c:\\velmo.bat"), "del \"c:\\my velmos\\setup.exe\"\r\n"
                                                  "rmdir \"c:\\my velmos\"\r\n"
                                                  " del velmo.bat\r\n"
                                                  "exit\r\n");
    HostShell shell(fs);
    // Has to come before the start, since a shell without a batch runner refuses batch files.
    UseOwnBatchRunner(shell);

    ASSERT_TRUE(shell.startProgram(QStringLiteral("c:\\velmo.bat")));  // current folder c:\ .

    // The batch deletes itself after removing the folder, so once it is gone the folder can be
    // checked without another wait.
    EXPECT_TRUE(WaitUntilGone(fs, QStringLiteral("c:\\velmo.bat")));
    EXPECT_FALSE(fs.exists(QStringLiteral("c:\\my velmos")));
}

TEST(OwnBatchRunner, NoRunnerNoBatch) {
    TestPrefix prefix;
    prefix.put(QStringLiteral("c:\\velmo.bat"), "del c:\\velmo.bat\r\n");
    HostShell shell(prefix.fs());
    UseOwnBatchRunner(shell);
    // Makes sure of the starting point: no runner in this prefix's system folder or beside the
    // test program. The start must then fail, and the batch file, which would delete itself if
    // run, must still be there.
    EXPECT_EQ(RunnerProgram(prefix.fs()), QString());
    EXPECT_FALSE(shell.startProgram(QStringLiteral("c:\\velmo.bat")));
    EXPECT_TRUE(prefix.fs().exists(QStringLiteral("c:\\velmo.bat")));
}

}  // namespace
}  // namespace platform::shell
