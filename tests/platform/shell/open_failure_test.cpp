/*
 * Follows a failed open from the raw end of a child process up to the sentence the user reads. The
 * first test feeds made-up process ends to the classifying function, while the fixture tests run
 * real shell scripts in place of xdg-open, through a HostShell or directly through
 * StartWatchedChild. The scripts leave files in a temporary folder as proof of how far they ran.
 * Ends and reports arrive through the Qt event loop, so the tests must spin it and wait for a file
 * or a report before they judge.
 */
#include "platform/shell/child_end_watch.h"
#include "platform/shell/open_failure.h"
#include "platform/shell/shell.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/test_prefix.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include <sys/wait.h>

namespace platform::shell {
namespace {

using namespace std::chrono_literals;
using testing_support::TestPrefix;
using Why = OpenFailure::Why;

TEST(OpenFailureTest, AnOpenersEndIsAFailureOnlyWhenItComesAtOnceAndBad) {
    // The two rows around OpenerAnswerTime fix the limit as exclusive: status 3 one millisecond
    // before it is NoWayToOpen, status 3 exactly at it is no failure. In the SIGSEGV row the first
    // field is false, so the number is a signal and not an exit status.
    const struct {
        ProcessEnd end;
        std::optional<Why> failure;
    } cases[] = {
        {{true, 0, 20ms}, std::nullopt},
        {{true, 3, 20ms}, Why::NoWayToOpen},
        {{true, 4, 20ms}, Why::OpenerFailed},
        {{false, SIGSEGV, 20ms}, Why::OpenerFailed},
        {{true, 3, OpenerAnswerTime - 1ms}, Why::NoWayToOpen},
        // Later, the status is that of the program the opener ran in the foreground.
        {{true, 3, OpenerAnswerTime}, std::nullopt},
        {{true, 1, 5min}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.failure, FailureOfOpenerEnd(c.end)) << c.end.status << " after " << c.end.ranFor.count() << " ms";
}

// A fake xdg-open on a real start, watched as the launcher watches it.
class OpenerReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        prefix_.makeFolders(QStringLiteral("c:\\windows"));
        shell_.setOpenFailureReport([this](const OpenFailure& failure) { told_.append(OpenFailureLine(failure)); });
    }
    // Each call overwrites the same path, so a test has one opener at a time. The file must be
    // closed before it is run: that flushes the body, and Linux refuses to execute a file still
    // open for writing.
    QString Opener(const QByteArray& body) {
        const QString path = tools_.filePath(QStringLiteral("xdg-open"));
        QFile script(path);
        script.open(QIODevice::WriteOnly | QIODevice::Truncate);
        script.write(body);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString Mark() const { return tools_.filePath(QStringLiteral("ran")); }

    TestPrefix prefix_;
    QTemporaryDir tools_;
    // Built from prefix_, so it has to be declared after it.
    HostShell shell_{prefix_.fs()};
    QStringList told_;
};

TEST_F(OpenerReportTest, TheUserIsToldWhyAFolderOrPageWasNotOpened) {
    // Put before the exit or kill in the scripts, so the mark appears even when the opener then
    // fails.
    const QByteArray ends = "touch '" + QFile::encodeName(Mark()) + "'\n";
    // In the signal row the script kills itself with SIGKILL, number 9, and the sentence gives the
    // status as 137, which is 128 + 9 as shells count it.
    const struct {
        const char* what;
        QByteArray script;  // empty: no opener at all
        const char* target;
        const char* told;   // empty: nothing
    } cases[] = {
        {"no way to open it", "#!/bin/sh\n" + ends + "exit 3\n", "c:\\windows",
         "No program opens c:\\windows."},
        {"a page", "#!/bin/sh\n" + ends + "exit 3\n", "http://example.org/",
         "No program opens http://example.org/."},
        {"fails at once", "#!/bin/sh\n" + ends + "exit 4\n", "c:\\windows",
         "xdg-open failed (status 4) for c:\\windows."},
        {"ended by a signal", "#!/bin/sh\n" + ends + "kill -KILL $$\n", "c:\\windows",
         "xdg-open failed (status 137) for c:\\windows."},
        {"does not start", "#!/nowhere/sh\n", "c:\\windows", "xdg-open does not start for c:\\windows."},
        {"missing", "", "c:\\windows", "No xdg-open to open c:\\windows."},
        // A handler run in the foreground, ending well: nothing changes.
        {"opened", "#!/bin/sh\nsleep 0.3\n" + ends + "exit 0\n", "c:\\windows", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        told_.clear();
        // A mark left by the case before would satisfy the wait below at once.
        QFile::remove(Mark());
        shell_.setOpener(c.script.isEmpty() ? tools_.filePath(QStringLiteral("absent/xdg-open")) : Opener(c.script));
        const bool started = shell_.shellExecute(nullptr, QString::fromLatin1(c.target));
        // The result says whether the process could be started, not how it ended: a script that
        // exits with 3 still gives true, a missing interpreter or a missing file gives false.
        EXPECT_EQ(c.script.startsWith("#!/bin/sh"), started);
        if (*c.told) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !told_.isEmpty(); }, 10000));
            EXPECT_EQ(QStringList{QString::fromLatin1(c.told)}, told_);
        } else {
            // Success brings no report to wait for, so the mark shows that the script got to its
            // end, and the extra wait gives a wrong report time to arrive.
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(Mark()); }, 10000));
            QTest::qWait(300);  // its end heard
            EXPECT_EQ(QStringList(), told_);
        }
    }
}

// A start made later, from tokens that came late, that fails is told all the same.
TEST_F(OpenerReportTest, AnOpenerThatDoesNotStartAfterItsTokensIsTold) {
    // The answer comes 50 ms after the source has returned, so the callback is moved into the
    // timer to outlive this call.
    shell_.setStartTokenSource([](std::function<void(const StartTokens&)> then) {
        QTimer::singleShot(50, [then = std::move(then)] { then({{QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("late")}}); });
    });
    shell_.setOpener(Opener("#!/nowhere/sh\n"));
    // True although the opener cannot run: the start is still waiting for its tokens, so its
    // failure can reach the user through the report alone.
    EXPECT_TRUE(shell_.shellExecute(nullptr, QStringLiteral("c:\\windows")));
    EXPECT_EQ(QStringList(), told_);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !told_.isEmpty(); }, 10000));
    EXPECT_EQ(QStringList{QStringLiteral("xdg-open does not start for c:\\windows.")}, told_);
}

// The launcher's end: the watch goes, the opener runs on and is not waited for.
TEST_F(OpenerReportTest, AnOpenerOutlivesItsWatch) {
    const QString pidFile = tools_.filePath(QStringLiteral("pid"));
    bool heard = false;
    auto owner = std::make_unique<QObject>();
    const auto pid = StartWatchedChild(
        {Opener("#!/bin/sh\necho $$ > '" + QFile::encodeName(pidFile) + "'\nsleep 0.5\ntouch '" +
                QFile::encodeName(Mark()) + "'\n"),
         {},
         {}},
        [&heard](const ProcessEnd&) { heard = true; }, owner.get());
    ASSERT_TRUE(pid.has_value());
    // The owner is the watch's context object; it goes while the script is still in its
    // half-second sleep.
    owner.reset();
    // Signal 0 delivers nothing and merely asks whether the process exists.
    EXPECT_EQ(0, ::kill(*pid, 0));  // still running
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(Mark()); }, 10000));
    int status = -1;
    // This works only if the child has not been reaped yet, so it also shows that the dropped
    // watch left the exit status to be collected.
    EXPECT_EQ(*pid, ::waitpid(*pid, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(heard);
}

// It runs in a session of its own, in the folder asked for, with the environment given.
TEST_F(OpenerReportTest, AWatchedStartIsDetachedLikeAnyStart) {
    const QString seen = tools_.filePath(QStringLiteral("seen"));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("GIVEN"), QStringLiteral("yes"));
    std::optional<ProcessEnd> end;
    const auto pid = StartWatchedChild(
        {Opener("#!/bin/sh\n{ pwd; echo \"$GIVEN\"; ps -o sid= -p $$; } > '" + QFile::encodeName(seen) + "'\n"),
         {},
         tools_.path(),
         environment},
        [&end](const ProcessEnd& e) { end = e; }, QCoreApplication::instance());
    ASSERT_TRUE(pid.has_value());
    ASSERT_TRUE(QTest::qWaitFor([&] { return end.has_value(); }, 10000));
    EXPECT_TRUE(end->exited);
    QFile file(seen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Three lines with a closing newline split into four parts, the last one empty; the checks
    // below index the first three.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(QFile::encodeName(QFileInfo(tools_.path()).canonicalFilePath()), lines[0]);
    EXPECT_EQ("yes", lines[1]);
    // ps pads the session id with blanks, hence the trimming.
    EXPECT_EQ(QByteArray::number(*pid), lines[2].trimmed());  // the leader of its own session
}

}  // namespace
}  // namespace platform::shell
