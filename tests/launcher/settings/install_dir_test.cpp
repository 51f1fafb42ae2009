/*
 * Works out the launcher's folder from the one-line record path.vlm in the root of its drive, or
 * from the folder it was started in when the record is missing or empty. FindInstallDir also has
 * effects: it writes a missing record, hides it on a later start and makes the folder it found the
 * current one. RecordedInstallDir gives the same answer without touching the record. Each test
 * builds its own prefix, so no record carries over between tests.
 */
#include "launcher/settings/install_dir.h"

#include "tests/support/test_prefix.h"

#include <gtest/gtest.h>

namespace {

using platform::dosfs::Hidden;
using platform::dosfs::Normal;
using testing_support::TestPrefix;

TEST(FindInstallDir, FallsBackToItsOwnFolderAndWritesPathRecord) {
    TestPrefix prefix;
    prefix.makeFolders(QStringLiteral("c:\\velmos"));

    // No record exists yet, so the folder passed in is both the answer and what gets recorded.
    const auto first = launcher::FindInstallDir(prefix.fs(), QStringLiteral("c:\\velmos"));
    EXPECT_EQ(QStringLiteral("c:\\"), first.ProgramRoot);
    EXPECT_EQ(QLatin1Char('c'), first.ProgramDrive);
    EXPECT_EQ(QStringLiteral("c:\\velmos"), first.InstallDir);
    EXPECT_EQ(QByteArray("c:\\velmos\r\n"), prefix.bytes(QStringLiteral("c:\\path.vlm")));
    EXPECT_EQ(Normal, prefix.attributes(QStringLiteral("c:\\path.vlm")));  // hidden at the next start
    EXPECT_EQ(QStringLiteral("c:\\velmos"), prefix.fs().currentFolder());

    // The second call finds the record of the first; its bytes stay and only the attribute
    // changes.
    const auto second = launcher::FindInstallDir(prefix.fs(), QStringLiteral("c:\\velmos"));
    EXPECT_EQ(QStringLiteral("c:\\velmos"), second.InstallDir);
    EXPECT_EQ(Hidden, prefix.attributes(QStringLiteral("c:\\path.vlm")));
    EXPECT_EQ(QByteArray("c:\\velmos\r\n"), prefix.bytes(QStringLiteral("c:\\path.vlm")));
}

TEST(FindInstallDir, TakesTheRecordedFolderOnTheLaunchersDrive) {
    TestPrefix prefix;
    prefix.makeFolders(QStringLiteral("d:\\tools\\velmos"));
    prefix.makeFolders(QStringLiteral("d:\\elsewhere"));
    prefix.put(QStringLiteral("d:\\path.vlm"), "d:\\tools\\velmos\r\n", Hidden);

    // The folder passed in differs from the recorded one, so the result shows which of the two
    // wins.
    const auto where = launcher::FindInstallDir(prefix.fs(), QStringLiteral("d:\\elsewhere"));
    EXPECT_EQ(QStringLiteral("d:\\"), where.ProgramRoot);
    EXPECT_EQ(QLatin1Char('d'), where.ProgramDrive);
    EXPECT_EQ(QStringLiteral("d:\\tools\\velmos"), where.InstallDir);
    EXPECT_EQ(QLatin1Char('d'), prefix.fs().currentDrive());
    EXPECT_EQ(QStringLiteral("d:\\tools\\velmos"), prefix.fs().currentFolder());
    EXPECT_EQ(Hidden, prefix.attributes(QStringLiteral("d:\\path.vlm")));
}

TEST(FindInstallDir, StartedFromADriveRoot) {
    TestPrefix prefix;
    const auto where = launcher::FindInstallDir(prefix.fs(), QStringLiteral("c:\\"));
    EXPECT_EQ(QStringLiteral("c:\\"), where.ProgramRoot);
    EXPECT_EQ(QStringLiteral("c:\\"), where.InstallDir);
    // A root keeps its trailing backslash in the record, while c:\velmos is written without one.
    EXPECT_EQ(QByteArray("c:\\\r\n"), prefix.bytes(QStringLiteral("c:\\path.vlm")));
}

TEST(FindInstallDir, EmptyRecordCountsAsMissing) {
    TestPrefix prefix;
    prefix.makeFolders(QStringLiteral("c:\\velmos"));
    // A lone line end gives an empty value, and the record is rewritten although it is hidden.
    prefix.put(QStringLiteral("c:\\path.vlm"), "\r\n", Hidden);
    const auto where = launcher::FindInstallDir(prefix.fs(), QStringLiteral("c:\\velmos"));
    EXPECT_EQ(QStringLiteral("c:\\velmos"), where.InstallDir);
    EXPECT_EQ(QByteArray("c:\\velmos\r\n"), prefix.bytes(QStringLiteral("c:\\path.vlm")));
}

TEST(FindInstallDir, FolderWithACommaIsRecordedWhole) {
    TestPrefix prefix;
    prefix.makeFolders(QStringLiteral("c:\\tools, old"));
    launcher::FindInstallDir(prefix.fs(), QStringLiteral("c:\\tools, old"));
    // The comma makes the record go in quotes, and the next call must take them off again to get
    // the same folder.
    EXPECT_EQ(QByteArray("\"c:\\tools, old\"\r\n"), prefix.bytes(QStringLiteral("c:\\path.vlm")));
    EXPECT_EQ(QStringLiteral("c:\\tools, old"),
              launcher::FindInstallDir(prefix.fs(), QStringLiteral("c:\\tools, old")).InstallDir);
}

TEST(RecordedInstallDir, GivesWhatFindInstallDirWouldAndLeavesTheRecordAsItIs) {
    TestPrefix prefix;
    prefix.makeFolders(QStringLiteral("c:\\velmos"));
    EXPECT_EQ(QStringLiteral("c:\\velmos"), launcher::RecordedInstallDir(prefix.fs(), QStringLiteral("c:\\velmos")));
    // A null array stands for a file that is not there, as distinct from an empty one.
    EXPECT_TRUE(prefix.bytes(QStringLiteral("c:\\path.vlm")).isNull());  // none written

    // This folder is never made, so the recorded text is given back without a check that it
    // exists.
    prefix.put(QStringLiteral("c:\\path.vlm"), "c:\\tools\\velmo\r\n", Hidden);
    EXPECT_EQ(QStringLiteral("c:\\tools\\velmo"),
              launcher::RecordedInstallDir(prefix.fs(), QStringLiteral("c:\\velmos")));
    EXPECT_EQ(Hidden, prefix.attributes(QStringLiteral("c:\\path.vlm")));
    // FindInstallDir would rewrite this empty record; here the fallback is returned and the file
    // stays as it was put.
    prefix.put(QStringLiteral("c:\\path.vlm"), "\r\n");
    EXPECT_EQ(QStringLiteral("c:\\velmos"), launcher::RecordedInstallDir(prefix.fs(), QStringLiteral("c:\\velmos")));
    EXPECT_EQ(Normal, prefix.attributes(QStringLiteral("c:\\path.vlm")));
}

}  // namespace
