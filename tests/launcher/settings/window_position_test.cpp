/*
 * Checks loading and saving of the window position, kept as one number each in top.txt and
 * left.txt. Loading returns the numbers as text, each optional, and creates a missing file with a
 * default; saving writes both files from integers. The tests compare raw bytes and attributes,
 * because the repair and the save write different forms.
 */
#include "launcher/settings/window_position.h"

#include "tests/support/test_prefix.h"

#include <gtest/gtest.h>

namespace {

using platform::dosfs::Hidden;
using platform::dosfs::Normal;
using testing_support::TestPrefix;

const QString Top = QStringLiteral("c:\\velmos\\top.txt");
const QString Left = QStringLiteral("c:\\velmos\\left.txt");
// A null array, unlike the one made from "", so isNull() can tell "no file" from "a file with no
// bytes".
const QByteArray Missing;

struct PositionCase {
    const char* name;
    QByteArray topBefore, leftBefore;          // Missing: no file
    const char* topRead; const char* leftRead; // nullptr: not read
    QByteArray topAfter, leftAfter;
};

// A missing file and an empty one are treated differently. With left.txt missing, neither value is
// returned, not even the 100 in top.txt, and "2400" is written. With left.txt empty, 100 is still
// returned and the empty file stays as it is.
TEST(LoadWindowPosition, ReadsWhatItCanAndRepairsMissingFiles) {
    const PositionCase cases[] = {
        {"both present", " 100 \r\n", " 200 \r\n", "100", "200", " 100 \r\n", " 200 \r\n"},
        {"left missing", " 100 \r\n", Missing, nullptr, nullptr, " 100 \r\n", "2400\r\n"},
        {"top missing", Missing, " 200 \r\n", nullptr, nullptr, "5295\r\n", " 200 \r\n"},
        {"both missing", Missing, Missing, nullptr, nullptr, "5295\r\n", "2400\r\n"},
        {"left empty", " 100 \r\n", "", "100", nullptr, " 100 \r\n", ""},
        {"top empty", "", " 200 \r\n", nullptr, nullptr, "", " 200 \r\n"},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestPrefix prefix;
        prefix.makeFolders(QStringLiteral("c:\\velmos"));
        if (!c.topBefore.isNull()) prefix.put(Top, c.topBefore, Hidden);
        if (!c.leftBefore.isNull()) prefix.put(Left, c.leftBefore, Hidden);

        const auto saved = launcher::LoadWindowPosition(prefix.fs(), QStringLiteral("c:\\velmos"));

        EXPECT_EQ(c.topRead != nullptr, saved.Top.has_value());
        if (c.topRead && saved.Top) {
            EXPECT_EQ(QString::fromLatin1(c.topRead), *saved.Top);
        }
        EXPECT_EQ(c.leftRead != nullptr, saved.Left.has_value());
        if (c.leftRead && saved.Left) {
            EXPECT_EQ(QString::fromLatin1(c.leftRead), *saved.Left);
        }
        EXPECT_EQ(c.topAfter, prefix.bytes(Top));
        EXPECT_EQ(c.leftAfter, prefix.bytes(Left));
    }
}

TEST(LoadWindowPosition, HidesBothFilesAgainAfterReading) {
    TestPrefix prefix;
    prefix.makeFolders(QStringLiteral("c:\\velmos"));
    prefix.put(Top, " 100 \r\n", Normal);
    prefix.put(Left, " 200 \r\n", Hidden);
    launcher::LoadWindowPosition(prefix.fs(), QStringLiteral("c:\\velmos"));
    EXPECT_EQ(Hidden, prefix.attributes(Top));
    EXPECT_EQ(Hidden, prefix.attributes(Left));
}

// The saved form has a blank on both sides, " 5295 ", while the repair above writes "5295".
// left.txt does not exist beforehand, so it is also shown to be created hidden.
TEST(SaveWindowPosition, WritesThePrintFormOverHiddenReadOnlyFiles) {
    TestPrefix prefix;
    prefix.makeFolders(QStringLiteral("c:\\velmos"));
    prefix.put(Top, "5295\r\n", Hidden | platform::dosfs::ReadOnly);
    EXPECT_TRUE(launcher::SaveWindowPosition(prefix.fs(), QStringLiteral("c:\\velmos"), 5295, 2400));
    EXPECT_EQ(QByteArray(" 5295 \r\n"), prefix.bytes(Top));
    EXPECT_EQ(QByteArray(" 2400 \r\n"), prefix.bytes(Left));
    EXPECT_EQ(Hidden, prefix.attributes(Left));
}

TEST(SaveWindowPosition, ReportsAFailedWrite) {
    TestPrefix prefix;  // c:\gone does not exist
    EXPECT_FALSE(launcher::SaveWindowPosition(prefix.fs(), QStringLiteral("c:\\gone"), 1, 2));
}

}  // namespace
