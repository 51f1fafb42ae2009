/*
 * Types into the command box of a started launcher and checks the text, the selection and what
 * assistive technology is told. The first fixture leaves prediction on and sets up shortcuts for
 * it to find; the second turns it off, so that what the box shows comes from typing and history
 * recall alone. Message boxes are announced with ExpectNotAShortcut before the entries that raise
 * them. Predictions run as a later event, so a check is only meaningful once events have been
 * processed.
 */
#include "launcher/window/command_box.h"
#include "tests/support/accessibility.h"
#include "tests/support/launcher_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

using platform::dosfs::Hidden;

class FastStrellTest : public testing_support::LauncherFixture {
protected:
    void SetUp() override {
        PrepareInstallDir();
        // One quoted field spanning two lines, with a name and its folder on each: docs and work.
        prefix_.put(QStringLiteral("c:\\velmos\\dirname.vlm"), "\"docs c:\\my documents\r\nwork c:\\work\"\r\n");
        prefix_.put(QStringLiteral("c:\\velmos\\word"), "c:\\office\r\n", Hidden);
        // The companion of word: word holds the folder, word.ex the program that Enter starts.
        prefix_.put(QStringLiteral("c:\\velmos\\word.ex"), "c:\\office\\word.exe\r\n", Hidden);
    }
    // The selected part is what the completion added. After "w" the box holds "word" with "ord"
    // selected, so the next key overwrites it.
    void ExpectShown(const char* text, const char* selected) {
        EXPECT_EQ(QString::fromLatin1(text), box().text());
        EXPECT_EQ(QString::fromLatin1(selected), box().selectedText());
    }
};

TEST_F(FastStrellTest, CompletesAFileShortcutAndTypingOnReplacesTheCompletion) {
    StartLauncher();
    Type(QStringLiteral("w"));
    ExpectShown("word", "ord");
    // The "o" replaces "ord", leaving "wo", which is completed again. "wox" begins no name, so
    // nothing is added and nothing stays selected.
    Type(QStringLiteral("o"));
    ExpectShown("word", "rd");
    Type(QStringLiteral("x"));
    ExpectShown("wox", "");
}

TEST_F(FastStrellTest, CompletesFolderAndWebShortcutNames) {
    StartLauncher();
    Type(QStringLiteral("dir d"));
    ExpectShown("dir docs", "ocs");

    // Written after the start, so the prediction has to pick up the table while the launcher runs.
    prefix_.put(QStringLiteral("c:\\velmos\\webname.vlm"), "\"ms http://MS.example/\"\r\n");
    box().clear();
    Type(QStringLiteral("web m"));
    ExpectShown("web ms", "s");

    prefix_.put(QStringLiteral("c:\\velmos\\webname.vlm"), "\"ms ftp://files.example/\"\r\n");
    box().clear();
    Type(QStringLiteral("WEB M"));
    // The typed capitals give way to lower case as well, and a name is completed whether its
    // address is http or ftp.
    ExpectShown("web ms", "s");
}

// A screen reader is told of each letter and of the added part alone, selected: the text is
// never set again as a whole, which it would read out as if typed.
TEST_F(FastStrellTest, TheReaderIsToldOnlyOfTheAddedPartAndItsSelection) {
    StartLauncher();
    Type(QStringLiteral("dir "));
    // Created after "dir " is typed, so the log holds only the events of the steps below.
    testing_support::AccessibleEventLog log;
    // Positions count from 0: "dir " fills 0 to 3, so "w" goes in at 4 and "ork" at 5, and the
    // selection runs from 5 to the end at 8. The "o" then replaces "ork" at 5, which moves the
    // rest to 6.
    const struct { const char* letter; const char* selected; QStringList inserted; const char* selection; } steps[] = {
        {"w", "ork", {QStringLiteral("insert 4 w"), QStringLiteral("insert 5 ork")}, "selection 5 8"},
        {"o", "rk", {QStringLiteral("insert 5 o"), QStringLiteral("insert 6 rk")}, "selection 6 8"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.letter);
        log.clear();
        Type(QString::fromLatin1(step.letter));
        ExpectShown("dir work", step.selected);
        QStringList inserted;
        for (const QString& e : log.events()) {
            EXPECT_FALSE(e.startsWith(QLatin1String("update"))) << e.toStdString();
            if (e.startsWith(QLatin1String("insert")))
                inserted.append(e);
        }
        EXPECT_EQ(step.inserted, inserted);
        ASSERT_FALSE(log.events().isEmpty());
        // The selection has to come last, after both insertions.
        EXPECT_EQ(QString::fromLatin1(step.selection), log.events().last());
    }
}

TEST_F(FastStrellTest, CompanionFilesCompleteToTheirShortcut) {
    // Only word.ex is left, and it completes to "word", without its extension.
    prefix_.fs().removeFile(QStringLiteral("c:\\velmos\\word"));
    StartLauncher();
    Type(QStringLiteral("w"));
    ExpectShown("word", "ord");
}

TEST_F(FastStrellTest, AFileWithAThreeLetterExtensionStopsTheCompletion) {
    // dixie matches "di" too, but dirname.vlm sorts before it and ends the search instead of being
    // skipped.
    prefix_.put(QStringLiteral("c:\\velmos\\dixie"), "c:\\\r\n", Hidden);
    prefix_.put(QStringLiteral("c:\\velmos\\webname.vlm"), "\"\"\r\n");
    StartLauncher();
    Type(QStringLiteral("di"));  // dirname.vlm comes first
    ExpectShown("di", "");
    box().clear();
    Type(QStringLiteral("w"));  // webname.vlm before word
    ExpectShown("w", "");
}

TEST_F(FastStrellTest, NothingInTheMiddleOfTheText) {
    StartLauncher();
    Type(QStringLiteral("xx"));
    // Between the two letters, so the "w" has text after it and is left as typed.
    box().setCursorPosition(1);
    Type(QStringLiteral("w"));
    ExpectShown("xwx", "");
}

TEST_F(FastStrellTest, OffMeansNoCompletion) {
    prefix_.put(QStringLiteral("c:\\velmos\\short.vlm"), "0\r\n");
    StartLauncher();
    Type(QStringLiteral("w"));
    Type(QStringLiteral("dir d"));
    ExpectShown("wdir d", "");
}

TEST_F(FastStrellTest, OnlyLettersAndMainKeyboardDigitsPredict) {
    prefix_.put(QStringLiteral("c:\\velmos\\7zip"), "c:\\\r\n", Hidden);
    StartLauncher();
    QTest::keyClick(&box(), Qt::Key_7, Qt::KeypadModifier);
    // Gives a scheduled prediction its turn; without this the check could pass simply because none
    // had run yet.
    QApplication::processEvents();
    ExpectShown("7", "");
    box().clear();
    Type(QStringLiteral("7"));
    ExpectShown("7zip", "zip");
}

TEST_F(FastStrellTest, AStepLeftOverFromBeforeEnterCompletesNothing) {
    StartLauncher();
    ExpectNotAShortcut();
    // Sent without processing events in between, so the prediction is still waiting when Return
    // empties the box. An empty text begins every name, so a late prediction must not act on it.
    QTest::keyClick(&box(), Qt::Key_X);      // schedules a prediction ...
    QTest::keyClick(&box(), Qt::Key_Return);  // ... that runs only after the entry
    QApplication::processEvents();
    ExpectShown("", "");
}

TEST_F(FastStrellTest, EnterAcceptsTheCompletion) {
    prefix_.makeFolders(QStringLiteral("c:\\office"));
    StartLauncher();
    // Enter is pressed with "ord" still selected and takes the whole "word".
    Type(QStringLiteral("w"));
    PressEnter();
    ASSERT_EQ(1, shell_.calls().size());
    EXPECT_EQ(QStringLiteral("c:\\office\\word.exe"), shell_.calls().first().file);
}

class HistoryRecallTest : public testing_support::LauncherFixture {
protected:
    void SetUp() override {
        PrepareInstallDir();
        // Prediction off, so entries such as "a" stay as typed and a selection can only come from
        // the recall.
        prefix_.put(QStringLiteral("c:\\velmos\\short.vlm"), "0\r\n");
        StartLauncher();
    }
};

TEST_F(HistoryRecallTest, UpAndDownWalkTheEntriesAndStopAtBothEnds) {
    ExpectNotAShortcut(3);
    for (const char* entry : {"a", "b", "c"})
        TypeAndEnter(QString::fromLatin1(entry));
    // The fourth Up stays on "a" and the third Down on "c": the walk neither wraps round nor ends
    // in an empty box.
    const struct { Qt::Key key; const char* shown; } steps[] = {
        {Qt::Key_Up, "c"}, {Qt::Key_Up, "b"}, {Qt::Key_Up, "a"}, {Qt::Key_Up, "a"},
        {Qt::Key_Down, "b"}, {Qt::Key_Down, "c"}, {Qt::Key_Down, "c"},
    };
    for (const auto& step : steps) {
        PressKey(step.key);
        EXPECT_EQ(QString::fromLatin1(step.shown), box().text());
        // A recalled entry is selected whole, so typing replaces it.
        EXPECT_EQ(box().text(), box().selectedText());
    }
}

TEST_F(HistoryRecallTest, AnEditedTextIsFirstReplacedByTheCurrentEntry) {
    ExpectNotAShortcut(2);
    TypeAndEnter(QStringLiteral("a"));
    TypeAndEnter(QStringLiteral("b"));
    Type(QStringLiteral("zz"));
    PressKey(Qt::Key_Up);
    EXPECT_EQ(QStringLiteral("b"), box().text());
}

TEST_F(HistoryRecallTest, AHeldKeyMovesOnlyWhenReleased) {
    ExpectNotAShortcut(3);
    for (const char* entry : {"a", "b", "c"})
        TypeAndEnter(QString::fromLatin1(entry));
    PressKey(Qt::Key_Up);
    // The last argument marks the release as an auto-repeat, as sent while a key is held down. It
    // must not move on from "c" to "b".
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&box(), &repeat);
    EXPECT_EQ(QStringLiteral("c"), box().text());
}

TEST_F(HistoryRecallTest, EmptyHistoryEmptiesTheBox) {
    // Nothing has been entered yet, so either key clears the typed text. It is typed again because
    // Up has already removed it.
    Type(QStringLiteral("xyz"));
    PressKey(Qt::Key_Up);
    EXPECT_EQ(QString(), box().text());
    Type(QStringLiteral("xyz"));
    PressKey(Qt::Key_Down);
    EXPECT_EQ(QString(), box().text());
}

}  // namespace
