// The batch interpreter's commands on a prefix.
#include "platform/shell/batch_run.h"
#include "tests/support/test_prefix.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform::shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::TestPrefix;

// Turns Qt strings into std::string, which HasSubstr can search, and keeps their order so that
// ElementsAre can match each message by position.
std::vector<std::string> Messages(const QStringList& messages) {
    std::vector<std::string> out;
    for (const QString& message : messages)
        out.push_back(message.toStdString());
    return out;
}

// The order of the lines matters: rmdir takes only an empty folder, so setup.exe has to go before
// c:\velmos can. An empty result means that no line had anything to report.
TEST(BatchRun, TheRemovalBatchLeavesNothingBehind) {
    TestPrefix prefix;
    prefix.put(QStringLiteral("c:\\velmos\\setup.exe"), "setup");
    prefix.put(QStringLiteral("c:\\velmo.bat"), "batch");
    // The third line starts with a space, and the batch file must still be gone at the end, so
    // leading blanks may not hide a command.
    const QStringList lines{"del c:\\velmos\\setup.exe", "rmdir c:\\velmos", " del c:\\velmo.bat", "exit"};

    EXPECT_TRUE(RunBatch(prefix.fs(), lines).isEmpty());
    EXPECT_FALSE(prefix.fs().exists(QStringLiteral("c:\\velmos")));
    EXPECT_FALSE(prefix.fs().exists(QStringLiteral("c:\\velmo.bat")));
}

TEST(BatchRun, EachLineOnItsOwnUntilExit) {
    TestPrefix prefix;
    prefix.put(QStringLiteral("c:\\my programs\\velmo strell\\setup.exe"), "setup");
    prefix.put(QStringLiteral("c:\\my programs\\velmo strell\\user.txt"), "kept");
    prefix.put(QStringLiteral("d:\\work\\a.txt"), "a");
    prefix.put(QStringLiteral("d:\\work\\B.TXT"), "b");
    prefix.put(QStringLiteral("c:\\after exit.txt"), "kept");
    ASSERT_TRUE(prefix.fs().setCurrentDrive(QLatin1Char('d')));
    ASSERT_TRUE(prefix.fs().changeFolder(QStringLiteral("d:\\work")));
    const QStringList lines{
        "del \"c:\\my programs\\velmo strell\\setup.exe\"",
        "rmdir \"c:\\my programs\\velmo strell\"",  // still holds the user's file
        "del a.txt b.txt",                           // relative, any case
        "del missing.txt",
        "frobnicate",
        "",
        "rmdir d:\\work",
        "EXIT",
        "del \"c:\\after exit.txt\"",
    };

    EXPECT_THAT(Messages(RunBatch(prefix.fs(), lines)),
                ElementsAre(HasSubstr("line 2: could not remove c:\\my programs\\velmo strell"),
                            HasSubstr("line 4: could not find d:\\work\\missing.txt"),
                            HasSubstr("line 5: unknown command: frobnicate")));
    EXPECT_FALSE(prefix.fs().exists(QStringLiteral("c:\\my programs\\velmo strell\\setup.exe")));
    EXPECT_TRUE(prefix.fs().exists(QStringLiteral("c:\\my programs\\velmo strell\\user.txt")));
    EXPECT_FALSE(prefix.fs().exists(QStringLiteral("d:\\work")));
    // Survives only if the upper-case EXIT ends the batch before the last del.
    EXPECT_TRUE(prefix.fs().exists(QStringLiteral("c:\\after exit.txt")));
}

// As with the desktop's own "del": files only, never read-only, hidden or system ones; and
// "rmdir" neither removes a drive's root nor a folder that still holds files.
TEST(BatchRun, DeletesPlainFilesAndEmptyFoldersOnly) {
    TestPrefix prefix;
    prefix.put(QStringLiteral("c:\\keep\\read only.txt"), "x", dosfs::ReadOnly);
    prefix.put(QStringLiteral("c:\\keep\\hidden.txt"), "x", dosfs::Hidden);
    prefix.put(QStringLiteral("c:\\keep\\system.txt"), "x", dosfs::System);
    prefix.makeFolders(QStringLiteral("c:\\keep\\folder"));
    prefix.makeFolders(QStringLiteral("d:\\empty"));
    const QStringList lines{
        "del \"c:\\keep\\read only.txt\"", "del c:\\keep\\hidden.txt", "del c:\\keep\\system.txt",
        "del c:\\keep\\folder", "rmdir c:\\keep", "rmdir c:\\", "rmdir e:\\x", "rmdir q:\\x", "del d:\\empty",
    };

    EXPECT_THAT(Messages(RunBatch(prefix.fs(), lines)),
                ElementsAre(HasSubstr("access denied: c:\\keep\\read only.txt"),
                            HasSubstr("could not find c:\\keep\\hidden.txt"),
                            HasSubstr("could not find c:\\keep\\system.txt"),
                            HasSubstr("c:\\keep\\folder is a folder"), HasSubstr("could not remove c:\\keep"),
                            HasSubstr("could not remove c:\\"), HasSubstr("line 7: could not find"),
                            HasSubstr("line 8: could not find"), HasSubstr("d:\\empty is a folder")));
    // A message alone would not prove that the target was spared, so each one is looked up
    // afterwards; exists() sees the hidden and system files that del claims not to find.
    for (const char* kept : {"c:\\keep\\read only.txt", "c:\\keep\\hidden.txt", "c:\\keep\\system.txt",
                             "c:\\keep\\folder", "d:\\empty"})
        EXPECT_TRUE(prefix.fs().exists(QString::fromUtf8(kept))) << kept;
}

}  // namespace
}  // namespace platform::shell
