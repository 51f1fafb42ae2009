/*
 * Checks the one-line settings files of the install folder, both the exact bytes the writers
 * produce and what the readers make of present, odd and absent files. The writers are given the
 * folder, while the readers take only the file system and look in the current folder. The fixture
 * therefore creates the folder and changes into it before each test.
 */
#include "launcher/settings/settings_files.h"

#include "tests/support/test_prefix.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestPrefix;

class SettingsFiles : public ::testing::Test {
protected:
    SettingsFiles() {
        prefix.makeFolders(Dir);
        prefix.fs().changeFolder(Dir);
    }
    const QString Dir = QStringLiteral("c:\\velmos");
    TestPrefix prefix;
};

// Zero is judged by value and not by spelling: "00" and " 0 " turn the setting off as "0" does.
// Text such as "yes", an empty line and a missing file all leave it on.
TEST_F(SettingsFiles, FastStrellIsOffOnlyForZero) {
    const struct { const char* bytes; bool on; } cases[] = {
        {nullptr, true}, {"0\r\n", false}, {"00\r\n", false}, {" 0 \r\n", false},
        {"1\r\n", true}, {"yes\r\n", true}, {"\r\n", true},
    };
    for (const auto& c : cases) {
        // A null entry stands for no file, so whatever an earlier case left must be removed.
        if (c.bytes) prefix.put(QStringLiteral("c:\\velmos\\short.vlm"), c.bytes);
        else prefix.fs().removeFile(QStringLiteral("c:\\velmos\\short.vlm"));
        EXPECT_EQ(c.on, launcher::ReadFastStrellSetting(prefix.fs())) << (c.bytes ? c.bytes : "missing");
    }
}

TEST_F(SettingsFiles, WritersProduceTheFilesByteForByte) {
    ASSERT_TRUE(launcher::WriteFirstStartDone(prefix.fs(), Dir));
    EXPECT_EQ(QByteArray("Not first time\r\n"), prefix.bytes(QStringLiteral("c:\\velmos\\first.vlm")));
    ASSERT_TRUE(launcher::WriteFastStrellSetting(prefix.fs(), Dir, false));
    EXPECT_EQ(QByteArray("0\r\n"), prefix.bytes(QStringLiteral("c:\\velmos\\short.vlm")));
    // The second write to short.vlm shows that the old content is replaced and not added to.
    ASSERT_TRUE(launcher::WriteFastStrellSetting(prefix.fs(), Dir, true));
    EXPECT_EQ(QByteArray("1\r\n"), prefix.bytes(QStringLiteral("c:\\velmos\\short.vlm")));
    ASSERT_TRUE(launcher::WriteWallpaperSetting(prefix.fs(), Dir, QStringLiteral("grey")));
    EXPECT_EQ(QByteArray("grey\r\n"), prefix.bytes(QStringLiteral("c:\\velmos\\wallpaper.vlm")));
    ASSERT_TRUE(launcher::WriteDocsFolderSetting(prefix.fs(), Dir, QStringLiteral("c:\\my documents")));
    EXPECT_EQ(QByteArray("c:\\my documents\r\n"), prefix.bytes(QStringLiteral("c:\\velmos\\docs.vlm")));
    EXPECT_TRUE(launcher::ReadFirstStartDone(prefix.fs()));
}

TEST_F(SettingsFiles, DocumentsFolderWithACommaSurvivesAWrite) {
    // Written by an earlier version in the plain form, the comma cuts it.
    prefix.put(QStringLiteral("c:\\velmos\\docs.vlm"), "c:\\work , old\r\n");
    // The blank before the comma goes too: "c:\work , old" is read as "c:\work".
    EXPECT_EQ(QStringLiteral("c:\\work"), launcher::ReadDocsFolderSetting(prefix.fs()));

    ASSERT_TRUE(launcher::WriteDocsFolderSetting(prefix.fs(), Dir, QStringLiteral("c:\\work, old")));
    EXPECT_EQ(QByteArray("\"c:\\work, old\"\r\n"), prefix.bytes(QStringLiteral("c:\\velmos\\docs.vlm")));
    EXPECT_EQ(QStringLiteral("c:\\work, old"), launcher::ReadDocsFolderSetting(prefix.fs()));
}

TEST_F(SettingsFiles, ValueWithADoubleQuoteIsRefusedAndLeavesTheFile) {
    prefix.put(QStringLiteral("c:\\velmos\\docs.vlm"), "c:\\docs\r\n");
    // The double quote marks the ends of a quoted value, so a value containing one is refused
    // before the old file is touched.
    EXPECT_FALSE(launcher::WriteDocsFolderSetting(prefix.fs(), Dir, QStringLiteral("c:\\\"x\"")));
    EXPECT_EQ(QByteArray("c:\\docs\r\n"), prefix.bytes(QStringLiteral("c:\\velmos\\docs.vlm")));
}

TEST_F(SettingsFiles, MissingFilesGiveNoValue) {
    EXPECT_EQ(QString(), launcher::ReadDocsFolderSetting(prefix.fs()));
    EXPECT_EQ(QString(), launcher::ReadWallpaperSetting(prefix.fs()));
    EXPECT_FALSE(launcher::ReadFirstStartDone(prefix.fs()));
}

}  // namespace
