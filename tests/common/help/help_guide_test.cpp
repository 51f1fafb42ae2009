// The guide text: its layout and the places its anchors point at.
#include "common/help/help_anchors.h"
#include "common/help/help_guide.h"
#include "tests/support/qstring_printer.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace help;

// Loaded at the first call and kept, so the tests in this file compare against one and the same
// text.
const QString& Guide() {
    static const QString guide = LoadHelpGuide();
    return guide;
}

// The offset counts characters of the guide with its CR LF pairs, so each line break counts as
// two.
struct AnchorCase {
    int offset;
    const char* lineStart;  // the heading or paragraph that starts at the offset
};

TEST(HelpGuide, EachAnchorStartsItsHeadingOrParagraph) {
    const AnchorCase cases[] = {
        {HelpAnchor::Top, "******** Velmo Strell Help Guide ********\r\n"},
        {HelpAnchor::Installation, "1. Installation\r\n"},
        {HelpAnchor::Uninstallation, "2. Uninstallation\r\n"},
        {HelpAnchor::Basics, "3. The Basics of Velmo Strell\r\n"},
        {HelpAnchor::OptionsWindow, "4. The Options window\r\n"},
        {HelpAnchor::ShortcutProperties, "5. Shortcut Properties Window\r\n"},
        {HelpAnchor::PasswordProtection, "Password Protection: "},
        {HelpAnchor::CreatingShortcuts, "6. Creating Shortcuts\r\n"},
        {HelpAnchor::DocumentsFolder, "7) Accessing your documents\r\n"},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.lineStart);
        // Compares exactly as many characters as the expected text has, so an anchor that is off
        // by a single character fails. Editing the guide above an anchor means moving that anchor.
        EXPECT_EQ(Guide().mid(c.offset, qstrlen(c.lineStart)), QString::fromLatin1(c.lineStart));
        // The top of the guide has no text before it to check.
        if (c.offset == 0)
            continue;
        // A chapter heading follows three empty lines, a paragraph one.
        const bool heading = c.offset != HelpAnchor::PasswordProtection;
        // The first CR LF ends the previous line and the others are the empty lines: four pairs, 8
        // characters, before a heading, and two pairs, 4 characters, before the paragraph.
        const QString before = heading ? QStringLiteral("\r\n\r\n\r\n\r\n") : QStringLiteral("\r\n\r\n");
        EXPECT_EQ(Guide().mid(c.offset - before.size(), before.size()), before);
        // The character before those breaks must belong to a line of text; a line feed there would
        // mean one empty line too many.
        EXPECT_NE(Guide().at(c.offset - before.size() - 1), QLatin1Char('\n'));
    }
}

TEST(HelpGuide, SetupAnchorsLieInTheFirstLineOfChapterOne) {
    const QString heading = QStringLiteral("1. Installation\r\n\r\n");
    // The heading has 15 characters and the two line breaks 4, so the first line of text starts 19
    // characters after the anchor.
    const int lineStart = HelpAnchor::Installation + heading.size();
    const int lineEnd = Guide().indexOf(QStringLiteral("\r\n"), lineStart);
    // Both anchors must lie strictly inside the line, neither at its start nor at its end. If no
    // line break were found, lineEnd would be -1 and the second check would fail.
    for (const int anchor : {HelpAnchor::InstallationWindow, HelpAnchor::FolderBrowser}) {
        EXPECT_LT(lineStart, anchor);
        EXPECT_LT(anchor, lineEnd);
    }
}

TEST(HelpGuide, IsAsciiWithCrLfLinesTitleAndContents) {
    const QString& guide = Guide();
    ASSERT_FALSE(guide.isEmpty());
    // Checks both directions: a CR must have an LF after it, and an LF must have a CR before it,
    // so no lone half of a pair gets through. With pure ASCII, a character's offset is also its
    // byte offset in the file.
    for (qsizetype at = 0; at < guide.size(); ++at) {
        const QChar ch = guide.at(at);
        ASSERT_LT(ch.unicode(), 128) << "at " << at;
        if (ch == QLatin1Char('\r')) {
            ASSERT_EQ(guide.mid(at, 2), QStringLiteral("\r\n")) << "at " << at;
        }
        if (ch == QLatin1Char('\n')) {
            ASSERT_EQ(guide.mid(at - 1, 2), QStringLiteral("\r\n")) << "at " << at;
        }
    }
    EXPECT_TRUE(guide.endsWith(QStringLiteral("\r\n")));

    const QStringList lines = guide.split(QStringLiteral("\r\n"));
    // The three empty strings before the last entry are the three empty lines that precede a
    // chapter heading.
    const QStringList opening = {
        "******** Velmo Strell Help Guide ********", "", "Contents:", "",
        "1) Installation", "", "2) Uninstallation", "", "3) The Basics of Velmo Strell", "",
        "4) The Options Window", "", "5) Shortcut Properties Window", "",
        "6) Creating shortcuts", "", "7) Accessing your documents", "", "", "",
        "1. Installation"};
    EXPECT_EQ(lines.mid(0, opening.size()), opening);
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 95) << line.toStdString();
}

TEST(HelpGuide, DistributionCopyEqualsTheEmbeddedGuide) {
    // The variable names the folder of the distribution. Without it the test is skipped, not
    // failed.
    const QByteArray dist = qgetenv("VELMO_DIST");
    if (dist.isEmpty())
        GTEST_SKIP() << "VELMO_DIST not set";
    QFile shipped(QString::fromLocal8Bit(dist) + QStringLiteral("/help.txt"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so a differing byte, line breaks included, shows
    // up as a difference.
    EXPECT_EQ(QString::fromLatin1(shipped.readAll()), Guide());
}

}  // namespace
