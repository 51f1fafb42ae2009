/*
 * Drives the command box with simulated typing and Enter and checks what reaches the box, the
 * history and the recorded shell calls. Typing folds spaces as it goes, while Enter trims and
 * lowercases the text, records it, acts on it and empties the box. Tests whose entries match
 * nothing must announce the expected message boxes with ExpectNotAShortcut before pressing Enter.
 */
#include "launcher/window/command_box.h"
#include "tests/support/launcher_fixture.h"

namespace {

using platform::shell::ShellCall;

class CommandInterpreterTest : public testing_support::LauncherFixture {
protected:
    void SetUp() override {
        PrepareInstallDir();
        StartLauncher();
    }
    QStringList history() { return state().History.entries(); }
};

TEST_F(CommandInterpreterTest, RunsOfSpacesFoldToOne) {
    // Typing folds spaces but does not trim: two leading blanks before a still leave one.
    const struct { const char* typed; const char* shown; } cases[] = {
        {"a b", "a b"}, {"a  b", "a b"}, {"a   b", "a b"}, {"  a", " a"}, {"a b  c   d", "a b c d"},
    };
    for (const auto& c : cases) {
        box().clear();
        // The flag is kept in the launcher state and not in the box, so it is reset too and a
        // space from the previous case cannot affect this one.
        state().SpaceFlag.clear();
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(QString::fromLatin1(c.shown), box().text()) << c.typed;
    }
}

TEST_F(CommandInterpreterTest, EveryCharacterForgetsThePickerMode) {
    state().LastPickerMode = launcher::PickerMode::Program;
    Type(QStringLiteral("x"));
    EXPECT_EQ(launcher::PickerMode::None, state().LastPickerMode);
}

TEST_F(CommandInterpreterTest, EnterNormalisesRecordsAndEmptiesTheBox) {
    // Moves away from the install folder so that the last check proves Enter went back there.
    prefix_.fs().changeFolder(QStringLiteral("c:\\windows"));
    ExpectNotAShortcut();
    TypeAndEnter(QStringLiteral("  HeLLo There "));
    EXPECT_EQ(QStringList{QStringLiteral("hello there")}, history());
    EXPECT_EQ(QString(), box().text());
    EXPECT_EQ(QStringLiteral("c:\\velmos"), prefix_.fs().currentFolder());
}

TEST_F(CommandInterpreterTest, HistoryKeepsFiveAndDropsTheSecond) {
    ExpectNotAShortcut(6);
    for (const char* entry : {"a", "b", "c", "d", "e", "f"})
        TypeAndEnter(QString::fromLatin1(entry));
    // The sixth entry pushes out b, the second, and not a, the oldest. The current position is
    // then 4, the index of f.
    EXPECT_EQ((QStringList{"a", "c", "d", "e", "f"}), history());
    EXPECT_EQ(4, state().History.current());
}

TEST_F(CommandInterpreterTest, EmptyAndRepeatedEntriesAreRecorded) {
    ExpectNotAShortcut(3);
    PressEnter();
    TypeAndEnter(QStringLiteral("x"));
    TypeAndEnter(QStringLiteral("x"));
    EXPECT_EQ((QStringList{"", "x", "x"}), history());
    // The second x is stored at index 2, but the position is found by its text and so lands on
    // index 1.
    EXPECT_EQ(1, state().History.current());  // the first equal entry
}

TEST_F(CommandInterpreterTest, DocsStartsTheFileManagerOnTheDocumentsFolder) {
    TypeAndEnter(QStringLiteral("Docs"));
    ASSERT_EQ(1, shell_.calls().size());
    const ShellCall& call = shell_.calls().first();
    EXPECT_EQ(ShellCall::Kind::StartProgram, call.kind);
    EXPECT_EQ(QStringLiteral("c:\\windows\\explorer.exe c:\\my documents"), call.file);
    EXPECT_EQ(QStringLiteral("c:\\velmos"), call.currentFolder);
    EXPECT_EQ(QString(), box().text());
}

TEST_F(CommandInterpreterTest, DocsWithoutADocumentsFolderStartsTheFileManagerAlone) {
    // With no folder to append, the command line still ends in the blank that separates program
    // and argument.
    state().DocsFolder.clear();
    TypeAndEnter(QStringLiteral("docs"));
    ASSERT_EQ(1, shell_.calls().size());
    EXPECT_EQ(QStringLiteral("c:\\windows\\explorer.exe "), shell_.calls().first().file);
}

TEST_F(CommandInterpreterTest, PrefixesAloneAreNoCommands) {
    // They go to document and file shortcut resolution, which finds nothing.
    for (const char* entry : {"dir", "web", "edit file", "dirx", "webster"}) {
        ExpectNotAShortcut();
        TypeAndEnter(QString::fromLatin1(entry));
        // Checking inside the loop ties a box that did not appear to the entry that should have
        // caused it.
        boxes_.verifyAllShown();
    }
    EXPECT_TRUE(shell_.calls().isEmpty());
    EXPECT_FALSE(programEnded());
}

}  // namespace
