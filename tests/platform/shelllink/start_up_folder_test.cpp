// What runs at log-in: every link of the start-up folder, through the shell.
#include "platform/shell/shell.h"
#include "platform/shelllink/link_paths.h"
#include "platform/shelllink/shell_link.h"
#include "platform/shelllink/start_up_folder.h"
#include "tests/support/test_prefix.h"

#include <gtest/gtest.h>

namespace platform::shell {
// Fills the start-up folder of a test prefix with links, runs it, and compares the calls a
// RecordingShell collected with the expected ones. RunStartUpFolder returns the programs it
// started, and the recorded calls show how each was started and in which current folder. Further
// tests cover recognising the folder under other spellings and computing the relative path that
// lets a link survive a moved target. PrintTo leaves out the second and the last value of a call,
// so two calls that differ just there look alike in a failure message.
void PrintTo(const ShellCall& call, std::ostream* os) {
    *os << (call.kind == ShellCall::Kind::ShellExecute ? "ShellExecute(" : "StartProgram(")
        << call.file.toStdString() << ", working " << call.workingFolder.toStdString() << ", current "
        << call.currentFolder.toStdString() << ")";
}
}  // namespace platform::shell

namespace platform::shelllink {
namespace {

using shell::ShellCall;
using testing_support::TestPrefix;

// The names begin with a to e so that the expected order is plain. The hidden link runs like the
// others. The damaged one is skipped without stopping the rest, and notes.txt is passed over
// although it holds a valid link.
TEST(StartUpFolder, StartsEveryLinkWithItsArgumentsAndWorkingFolder) {
    TestPrefix prefix;
    const QString folder = StartUpFolder() + QLatin1Char('\\');
    prefix.put(QStringLiteral("c:\\velmos\\velmos.exe"), "program");
    prefix.put(QStringLiteral("c:\\my programs\\tool.exe"), "program");
    prefix.put(QStringLiteral("c:\\moved\\old.exe"), "program");
    prefix.put(folder + "a velmos.lnk",
               WriteShellLink({"c:\\velmos\\velmos.exe", {}, "c:\\velmos", "..\\..\\..\\..\\velmos\\velmos.exe"}));
    prefix.put(folder + "b tool.lnk", WriteShellLink({"c:\\my programs\\tool.exe", "-n \"x y\"", "c:\\my programs", {}}),
               dosfs::Hidden);
    // The full target is gone; the relative path still finds the program.
    prefix.put(folder + "c moved.lnk", WriteShellLink({"c:\\old\\old.exe", {}, {}, "..\\..\\..\\..\\moved\\old.exe"}));
    // 90 bytes keep the 76-byte header and break off inside the LinkInfo.
    prefix.put(folder + "d damaged.lnk", WriteShellLink({"c:\\velmos\\velmos.exe", {}, {}, {}}).left(90));
    prefix.put(folder + "e notes.txt", WriteShellLink({"c:\\velmos\\velmos.exe", {}, {}, {}}));
    shell::RecordingShell shell(prefix.fs());

    const QStringList started = RunStartUpFolder(prefix.fs(), shell);

    EXPECT_EQ(started, (QStringList{"c:\\velmos\\velmos.exe", "c:\\my programs\\tool.exe", "c:\\moved\\old.exe"}));
    // A link without arguments goes to ShellExecute; one with arguments becomes a quoted command
    // line for StartProgram, and its working folder is made the current folder. That change lasts,
    // so the third call still sees c:\my programs. Its link names no working folder, so the folder
    // of the program found is used.
    const QList<ShellCall> expected{
        {ShellCall::Kind::ShellExecute, {}, "c:\\velmos\\velmos.exe", "c:\\velmos", "c:\\", 1},
        {ShellCall::Kind::StartProgram, {}, "\"c:\\my programs\\tool.exe\" -n \"x y\"", {}, "c:\\my programs", 1},
        {ShellCall::Kind::ShellExecute, {}, "c:\\moved\\old.exe", "c:\\moved", "c:\\my programs", 1},
    };
    EXPECT_EQ(shell.calls(), expected);
}

TEST(StartUpFolder, AnEmptyOrMissingFolderStartsNothing) {
    TestPrefix prefix;
    shell::RecordingShell shell(prefix.fs());
    EXPECT_TRUE(RunStartUpFolder(prefix.fs(), shell).isEmpty());
    // Asserted, because with the folder still there the next run would merely repeat the empty
    // case.
    ASSERT_TRUE(prefix.fs().removeFolder(StartUpFolder()));
    EXPECT_TRUE(RunStartUpFolder(prefix.fs(), shell).isEmpty());
    EXPECT_TRUE(shell.calls().isEmpty());
}

// Case, a closing backslash and ".." make no difference, but the drive does.
TEST(StartUpFolder, KnowsItsFolderHoweverSpelled) {
    TestPrefix prefix;
    EXPECT_TRUE(IsStartUpFolder(prefix.fs(), QStringLiteral("C:\\Windows\\Start Menu\\Programs\\Startup\\")));
    EXPECT_TRUE(IsStartUpFolder(prefix.fs(), QStringLiteral("c:\\windows\\start menu\\programs\\x\\..\\startup")));
    EXPECT_FALSE(IsStartUpFolder(prefix.fs(), QStringLiteral("c:\\windows\\start menu\\programs")));
    EXPECT_FALSE(IsStartUpFolder(prefix.fs(), QStringLiteral("d:\\windows\\start menu\\programs\\startup")));
}

TEST(RelativeLinkPath, FromTheLinkFolderToTheTarget) {
    struct Case {
        const char* folder;
        const char* target;
        const char* expected;
    };
    // The folders both paths share are dropped, and each one left in the link folder becomes "..":
    // from c:\a\b to c:\a\c\x.exe they share c:\a, which gives "..\c\x.exe". The last part of the
    // target counts as a file name and is never matched, hence "..\b" for two equal paths.
    // Comparison ignores case, a target below the folder starts with ".\", and another drive gives
    // an empty text.
    const Case cases[] = {
        {"c:\\windows\\start menu\\programs\\startup", "c:\\velmos\\velmos.exe", "..\\..\\..\\..\\velmos\\velmos.exe"},
        {"c:\\windows\\start menu\\programs\\startup", "c:\\velmos.exe", "..\\..\\..\\..\\velmos.exe"},
        {"c:\\velmos", "c:\\velmos\\velmos.exe", ".\\velmos.exe"},
        {"c:\\Velmos", "C:\\VELMOS\\sub\\velmos.exe", ".\\sub\\velmos.exe"},
        {"c:\\", "c:\\velmos\\velmos.exe", ".\\velmos\\velmos.exe"},
        {"c:\\a\\b", "c:\\a\\c\\x.exe", "..\\c\\x.exe"},
        {"c:\\a\\b", "c:\\a\\b", "..\\b"},
        {"c:\\links", "d:\\velmos.exe", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RelativeLinkPath(c.folder, c.target), QString(c.expected)) << c.folder << " -> " << c.target;
}

}  // namespace
}  // namespace platform::shelllink
