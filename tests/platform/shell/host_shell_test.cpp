/*
 * Runs the host shell against real processes. Shell scripts take the place of the opener, of
 * programs on drive c: and of Wine; each writes its working folder and arguments to a log, and the
 * test waits for that log and compares it. Because a start returns before the script has finished,
 * a check reads the log through WaitForLog, which also deletes it so that the next start begins
 * without one. The fixture makes c:\my documents the current folder, and relative names resolve
 * there.
 */
#include "platform/shell/shell.h"
#include "tests/support/environment_value.h"
#include "tests/support/test_prefix.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

namespace platform::shell {
namespace {

using testing_support::TestPrefix;

// Writes an executable shell script that records its working folder and arguments, one per
// line, in the log file; it writes beside the log and renames so a reader never sees half.
void WriteRecorderScript(const QString& scriptPath, const QString& logPath) {
    QFile script(scriptPath);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The first line of the log is the working folder, then comes one line for each argument.
    // printf is used because echo may treat an argument such as "-n" as its own option. "$$" is
    // the script's process number, which keeps the half-written file apart from the final name.
    script.write("#!/bin/sh\n"
                 "log='" + logPath.toUtf8() + "'\n"
                 "pwd > \"$log.$$\"\n"
                 "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$log.$$\"; done\n"
                 "mv \"$log.$$\" \"$log\"\n");
    script.close();
    // Without the execute bit the host could not run the script.
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

// The lines a recorder wrote (working folder first), once it has run; empty after a short
// wait when nothing ran.
QStringList WaitForLog(const QString& logPath, int milliseconds = 5000) {
    // Polls every 20 ms. With 0 milliseconds the deadline has already passed, so the log is looked
    // for once without waiting.
    QDeadlineTimer deadline(milliseconds);
    while (!QFileInfo::exists(logPath) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
    // The text ends in a newline, so split leaves an empty last piece: "/w\nx\n" becomes "/w", "x"
    // and "". That piece is dropped.
    lines.removeLast();
    log.close();
    // A log left behind would satisfy the next wait at once with the lines of the earlier start.
    log.remove();
    return lines;
}

// Resolves symbolic links, since the temporary folder may be reached through one and pwd may then
// print another spelling. The result is empty when nothing exists at the path.
QString Canonical(const QString& hostPath) { return QFileInfo(hostPath).canonicalFilePath(); }

class HostShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tools_.isValid());
        WriteRecorderScript(tools_.filePath(QStringLiteral("opener")), OpenerLog());
        shell_.setOpener(tools_.filePath(QStringLiteral("opener")));
        prefix_.makeFolders(QStringLiteral("c:\\my documents\\work notes"));
        prefix_.makeFolders(QStringLiteral("c:\\my documents\\-x"));
        prefix_.put(QStringLiteral("c:\\my documents\\report.txt"), "text");
        ASSERT_TRUE(prefix_.fs().changeFolder(QStringLiteral("c:\\my documents")));
    }

    QString OpenerLog() const { return tools_.filePath(QStringLiteral("opened.log")); }
    QString ProgramLog() const { return tools_.filePath(QStringLiteral("ran.log")); }
    // The host path of something on drive c:; the part below the drive is given with forward
    // slashes and its leading slash.
    QString HostC(const QString& below) const { return prefix_.hostOf(QLatin1Char('c')) + below; }

    // Puts a recorder script into drive c: as an executable program.
    void PutProgram(const QString& dosPath) {
        // put creates the folders on the way, which QFile would not do; the script then overwrites
        // the empty file at its host path.
        prefix_.put(dosPath, QByteArray());
        WriteRecorderScript(prefix_.fs().toHost(dosPath), ProgramLog());
    }

    QTemporaryDir tools_;
    TestPrefix prefix_;
    // Declared after prefix_ because members are built in this order and the shell is constructed
    // on that prefix's file system.
    HostShell shell_{prefix_.fs()};
};

TEST_F(HostShellTest, HandsTheOpenerOneArgument) {
    struct Case {
        const char* what;
        std::function<bool(Shell&)> call;
        QString expected;  // the one argument; host paths compared canonically
        bool hostPath;
    };
    // URLs must arrive letter for letter, capitals and spaces included. Files and folders arrive
    // as host paths, with relative names taken from c:\my documents. Explorer without a folder
    // opens the root of drive c:.
    const Case cases[] = {
        {"URL unchanged", [](Shell& s) { return s.shellExecute(nullptr, "HTTP://example.com/a b?q=-v"); },
         "HTTP://example.com/a b?q=-v", false},
        {"mailto unchanged", [](Shell& s) { return s.shellExecute(nullptr, "mailto:someone@example.com"); },
         "mailto:someone@example.com", false},
        {"folder with spaces", [](Shell& s) { return s.shellExecute(nullptr, "C:\\My Documents\\Work Notes"); },
         HostC("/my documents/work notes"), true},
        {"relative document", [](Shell& s) { return s.shellExecute(nullptr, "report.txt"); },
         HostC("/my documents/report.txt"), true},
        {"name that looks like an option", [](Shell& s) { return s.shellExecute(nullptr, "-x"); },
         HostC("/my documents/-x"), true},
        {"explorer, relative folder", [](Shell& s) { return s.startProgram("C:\\WINDOWS\\explorer.exe work notes"); },
         HostC("/my documents/work notes"), true},
        {"explorer, folder that looks like an option", [](Shell& s) { return s.startProgram("c:\\windows\\explorer.exe -x"); },
         HostC("/my documents/-x"), true},
        {"explorer, no folder", [](Shell& s) { return s.startProgram("c:\\windows\\explorer.exe "); },
         HostC(""), true},
        {"notepad", [](Shell& s) { return s.startProgram("c:\\windows\\notepad.exe c:\\my documents\\report.txt"); },
         HostC("/my documents/report.txt"), true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.call(shell_)) << c.what;
        const QStringList log = WaitForLog(OpenerLog());
        // Two lines are the working folder and exactly one argument. Had "work notes" been split
        // at its space, there would be three.
        ASSERT_EQ(log.size(), 2) << c.what;
        if (c.hostPath) {
            // Checked on the raw argument, because Canonical would turn a relative path into an
            // absolute one and hide the difference. The leading slash is what keeps "-x" from
            // reaching the opener as an option.
            EXPECT_TRUE(log[1].startsWith(QLatin1Char('/'))) << c.what << ": " << log[1].toStdString();
            EXPECT_EQ(Canonical(log[1]), Canonical(c.expected)) << c.what;
        } else {
            EXPECT_EQ(log[1], c.expected) << c.what;
        }
    }
}

TEST_F(HostShellTest, RunsAnExecutableInItsWorkingFolder) {
    PutProgram(QStringLiteral("c:\\tools\\hello.exe"));
    prefix_.makeFolders(QStringLiteral("d:\\work"));

    ASSERT_TRUE(shell_.shellExecute(nullptr, QStringLiteral("c:\\tools\\hello.exe"), QStringLiteral("d:\\work")));
    // A list of one line also shows that the program got no arguments.
    EXPECT_EQ(WaitForLog(ProgramLog()), QStringList{Canonical(prefix_.hostOf(QLatin1Char('d')) + "/work")});

    // A working folder that is not there: the program's own folder.
    ASSERT_TRUE(shell_.shellExecute(nullptr, QStringLiteral("c:\\tools\\hello.exe"), QStringLiteral("d:\\gone")));
    EXPECT_EQ(WaitForLog(ProgramLog()), QStringList{Canonical(HostC("/tools"))});

    // Started from a command line: one argument, taken as it is; the current folder inherited.
    ASSERT_TRUE(shell_.startProgram(QStringLiteral("c:\\tools\\hello.exe -n; rm -rf x")));
    // The semicolon and what follows arrive inside the one argument, so no command interpreter has
    // read the line on the way.
    EXPECT_EQ(WaitForLog(ProgramLog()),
              (QStringList{Canonical(HostC("/my documents")), QStringLiteral("-n; rm -rf x")}));
}

// The real starter hands Wine its prefix in the environment, beside the argument vector.
TEST_F(HostShellTest, RunsAWindowsProgramThroughWineInItsPrefix) {
    const QString wine = tools_.filePath(QStringLiteral("wine"));
    QFile script(wine);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // This script plays Wine. printf repeats its format for each value, so the log holds the
    // working folder, WINEPREFIX, the program's host path and then its argument.
    script.write("#!/bin/sh\n"
                 "log='" + ProgramLog().toUtf8() + "'\n"
                 "{ pwd; printf '%s\\n' \"$WINEPREFIX\" \"$@\"; } > \"$log.$$\"\n"
                 "mv \"$log.$$\" \"$log\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    // The presence of system.reg marks the prefix as Wine's; an empty file is enough.
    QFile registry(prefix_.prefixFolder() + QStringLiteral("/system.reg"));
    ASSERT_TRUE(registry.open(QIODevice::WriteOnly));
    registry.close();
    // The leading "MZ" makes this a Windows program, so it goes to Wine and not to the host.
    prefix_.put(QStringLiteral("c:\\tools\\hello.exe"), "MZ");
    const testing_support::EnvironmentValue wineVariable("VELMO_WINE", wine.toLocal8Bit());

    ASSERT_TRUE(shell_.startProgram(QStringLiteral("c:\\tools\\hello.exe -n; rm -rf x")));
    EXPECT_EQ(WaitForLog(ProgramLog()),
              (QStringList{Canonical(HostC("/my documents")), Canonical(prefix_.prefixFolder()),
                           Canonical(HostC("/tools/hello.exe")), QStringLiteral("-n; rm -rf x")}));
}

TEST_F(HostShellTest, StartsNothingForWhatIsNotThere) {
    // It has neither "MZ" at its start nor the execute bit, so startProgram refuses it and does
    // not pass it to the opener as a document.
    prefix_.put(QStringLiteral("c:\\tools\\plain.exe"), "not executable");
    EXPECT_FALSE(shell_.shellExecute(nullptr, QStringLiteral("c:\\nothing.txt")));
    EXPECT_FALSE(shell_.shellExecute(nullptr, QStringLiteral("q:\\unknown drive")));
    EXPECT_FALSE(shell_.shellExecute(nullptr, QString()));
    EXPECT_FALSE(shell_.startProgram(QStringLiteral("c:\\windows\\explorer.exe no such folder")));
    // The file exists, but explorer is given folders only.
    EXPECT_FALSE(shell_.startProgram(QStringLiteral("c:\\windows\\explorer.exe report.txt")));
    EXPECT_FALSE(shell_.startProgram(QStringLiteral("c:\\windows\\notepad.exe missing.txt")));
    EXPECT_FALSE(shell_.startProgram(QStringLiteral("c:\\tools\\missing.exe arg")));
    EXPECT_FALSE(shell_.startProgram(QStringLiteral("c:\\tools\\plain.exe")));
    // The 300 ms give a process started by mistake time to write its log. The program log has had
    // the same time by then, so it needs no further wait.
    EXPECT_TRUE(WaitForLog(OpenerLog(), 300).isEmpty());
    EXPECT_TRUE(WaitForLog(ProgramLog(), 0).isEmpty());
}

TEST_F(HostShellTest, BatchFilesGoOnlyToTheBatchRunner) {
    prefix_.put(QStringLiteral("c:\\velmo.bat"), "del c:\\x\r\n");
    // With its execute bit set, the host could try to run the batch file itself; the refusal below
    // shows that the bit does not matter here.
    QFile::setPermissions(prefix_.fs().toHost(QStringLiteral("c:\\velmo.bat")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(shell_.startProgram(QStringLiteral("c:\\velmo.bat")));

    QStringList seen;
    // The runner is handed host paths: the batch file and the current folder. The lambda stores
    // them in "seen", which therefore has to outlive the call.
    shell_.setBatchRunner([&](const QString& batch, const QString& folder) {
        seen << Canonical(batch) << Canonical(folder);
        return true;
    });
    EXPECT_TRUE(shell_.startProgram(QStringLiteral("c:\\velmo.bat")));
    EXPECT_EQ(seen, (QStringList{Canonical(HostC("/velmo.bat")), Canonical(HostC("/my documents"))}));
    EXPECT_TRUE(WaitForLog(OpenerLog(), 200).isEmpty());
}

}  // namespace
}  // namespace platform::shell
