/*
 * Stores, reads back and removes a one-line hotkey file through the prefix's DOS-style file
 * system, then checks the bytes, names and links that result. The fixture makes the folder and
 * enters it before each test, because reading takes only the file system and no folder. Storing
 * gives std::nullopt on success and the text of the problem otherwise, so a test compares with
 * std::nullopt to see that a store went through.
 */
#include "launcher/settings/hotkey_setting.h"

#include "tests/support/qstring_printer.h"
#include "tests/support/test_prefix.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using testing_support::TestPrefix;

class HotkeySetting : public ::testing::Test {
protected:
    HotkeySetting() {
        prefix.makeFolders(Dir);
        prefix.fs().changeFolder(Dir);
    }
    std::optional<QString> store(const char* combination) {
        return launcher::StoreHotkeySetting(prefix.fs(), Dir, QString::fromLatin1(combination));
    }
    // Gives the host's own path of a file in the folder, for checks on exact spelling and on
    // links, which a DOS path would hide.
    QString host(const char* name) { return prefix.hostOf(QLatin1Char('c')) + QStringLiteral("/velmos/") + name; }
    const QString Dir = QStringLiteral("c:\\velmos");
    const QString File = QStringLiteral("c:\\velmos\\hotkey.vlm");
    TestPrefix prefix;
};

TEST_F(HotkeySetting, WrittenAsEveryOneValueFileReadBackAndRemoved) {
    EXPECT_EQ(std::nullopt, store("ctrl+alt+space"));
    EXPECT_EQ(QByteArray("ctrl+alt+space\r\n"), prefix.bytes(File));
    EXPECT_EQ(QStringLiteral("ctrl+alt+space"), launcher::ReadHotkeySetting(prefix.fs()));
    EXPECT_EQ(std::nullopt, store("Super+F12"));  // replaces the old key
    EXPECT_EQ(QByteArray("Super+F12\r\n"), prefix.bytes(File));
    // An empty combination removes the file instead of writing an empty line.
    EXPECT_EQ(std::nullopt, store(""));
    EXPECT_FALSE(QFileInfo::exists(host("hotkey.vlm")));
    // A missing file reads as an empty string, not as an error.
    EXPECT_EQ(QString(), launcher::ReadHotkeySetting(prefix.fs()));
    EXPECT_EQ(std::nullopt, store(""));  // no key to take away is no failure
}

TEST_F(HotkeySetting, AFileOfAnotherCaseIsTheOneReplaced) {
    prefix.put(QStringLiteral("c:\\velmos\\HOTKEY.VLM"), "alt+a\r\n");
    EXPECT_EQ(std::nullopt, store("alt+b"));
    EXPECT_EQ(QByteArray("alt+b\r\n"), prefix.bytes(QStringLiteral("c:\\velmos\\HOTKEY.VLM")));
    // The host must not have a second file that differs only in case, or two files would answer to
    // one DOS name.
    EXPECT_FALSE(QFileInfo::exists(host("hotkey.vlm")));
}

TEST_F(HotkeySetting, ALinkOutOfThePrefixIsNotWrittenThroughButIsRemoved) {
    const QString outside = prefix.prefixFolder() + QStringLiteral("/../outside.vlm");
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept\r\n");
    }
    ASSERT_TRUE(QFile::link(outside, host("hotkey.vlm")));
    const auto problem = store("ctrl+alt+space");
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(QStringLiteral("c:\\velmos\\hotkey.vlm is a link to %1, outside the prefix; it is left as it is")
                  .arg(QFileInfo(outside).canonicalFilePath()),
              *problem);
    // Read through the link, so these are the bytes of the file outside.
    EXPECT_EQ(QByteArray("kept\r\n"), prefix.bytes(File));
    EXPECT_TRUE(QFileInfo(host("hotkey.vlm")).isSymLink());

    EXPECT_EQ(std::nullopt, store(""));
    EXPECT_FALSE(QFileInfo(host("hotkey.vlm")).isSymLink());
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("kept\r\n"), file.readAll());
}

TEST_F(HotkeySetting, ALinkWithinThePrefixIsWrittenThrough) {
    prefix.put(QStringLiteral("c:\\keys\\mine.vlm"), "alt+a\r\n");
    ASSERT_TRUE(QFile::link(prefix.hostOf(QLatin1Char('c')) + QStringLiteral("/keys/mine.vlm"), host("hotkey.vlm")));
    EXPECT_EQ(std::nullopt, store("alt+b"));
    EXPECT_EQ(QByteArray("alt+b\r\n"), prefix.bytes(QStringLiteral("c:\\keys\\mine.vlm")));
    // The new bytes go into the target; a file put in place of the link would fail here.
    EXPECT_TRUE(QFileInfo(host("hotkey.vlm")).isSymLink());
}

}  // namespace
