/*
 * Checks the shell that starts nothing and keeps a list of what it was asked to do. Each call adds
 * an entry with the current folder of the prefix at that moment and returns a result the test can
 * set beforehand.
 */
#include "platform/shell/shell.h"
#include "tests/support/test_prefix.h"

#include <QObject>
#include <gtest/gtest.h>

namespace platform::shell {
namespace {

TEST(RecordingShell, RecordsEachCallWithTheCurrentFolder) {
    testing_support::TestPrefix prefix;
    prefix.makeFolders(QStringLiteral("c:\\velmos"));
    ASSERT_TRUE(prefix.fs().changeFolder(QStringLiteral("c:\\velmos")));
    RecordingShell shell(prefix.fs());
    QObject owner;
    owner.setObjectName(QStringLiteral("Form1"));

    EXPECT_TRUE(shell.shellExecute(&owner, QStringLiteral("http://example.com/")));
    // Changes only the answer to later calls; they are still recorded.
    shell.setResult(false);
    EXPECT_FALSE(shell.startProgram(QStringLiteral("c:\\windows\\explorer.exe d:\\")));
    EXPECT_FALSE(shell.shellExecute(nullptr, QStringLiteral("notes.txt"), QStringLiteral("d:\\")));

    using Kind = ShellCall::Kind;
    // A call without an owner records an empty name. shellExecute without a folder records "c:\",
    // while startProgram, which takes none, records an empty one.
    const QList<ShellCall> expected = {
        {Kind::ShellExecute, "Form1", "http://example.com/", "c:\\", "c:\\velmos", ShowNormal},
        {Kind::StartProgram, "", "c:\\windows\\explorer.exe d:\\", "", "c:\\velmos", ShowNormal},
        {Kind::ShellExecute, "", "notes.txt", "d:\\", "c:\\velmos", ShowNormal},
    };
    EXPECT_EQ(shell.calls(), expected);
    shell.clear();
    EXPECT_TRUE(shell.calls().isEmpty());
}

}  // namespace
}  // namespace platform::shell
