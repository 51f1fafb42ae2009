// The stores on a bare file system: no application object, no windows, no message boxes.
// They return what they found, and the callers' questions come from that.

#include "launcher/stores/file_shortcut_store.h"
#include "launcher/stores/install_folder.h"
#include "launcher/stores/shortcut_database.h"
#include "platform/dosfs/dosfs.h"
#include "tests/support/test_prefix.h"

#include <gtest/gtest.h>

namespace {

using launcher::NameProbe;
using launcher::ShortcutKind;
using platform::dosfs::Hidden;

const QString Dir = QStringLiteral("c:\\velmos");

class StoresWithoutWindows : public ::testing::Test {
protected:
    StoresWithoutWindows() {
        prefix_.makeFolders(Dir + QStringLiteral("\\vmx"));
        prefix_.fs().changeFolder(QStringLiteral("c:\\windows"));  // the stores make their own current
    }

    testing_support::TestPrefix prefix_;
    // Declared after prefix_ because it is built from prefix_.fs(), and members are initialised in
    // the order they are declared.
    launcher::InstallFolder at_{prefix_.fs(), Dir, QLatin1Char('c')};
};

TEST_F(StoresWithoutWindows, ADatabaseIsReadForAChangeOnlyWhenNothingWouldBeLost) {
    const QString path = Dir + QStringLiteral("\\dirname.vlm");
    // A missing file gives an engaged optional with empty text, which differs from the empty
    // optional expected below for a file that cannot be read back faithfully.
    EXPECT_EQ(launcher::ReadDatabaseForChange(at_, ShortcutKind::Folder), launcher::DatabaseText())
        << "a missing file holds nothing to lose";
    EXPECT_FALSE(launcher::DatabaseListed(at_, ShortcutKind::Folder));

    // The entry lacks the double quotes that WriteDatabase puts around the whole text, so the read
    // for a change gives nothing and the file must keep its bytes.
    prefix_.put(path, "work c:\\work\r\n");  // not in the layout
    EXPECT_FALSE(launcher::ReadDatabaseForChange(at_, ShortcutKind::Folder).has_value());
    EXPECT_EQ(prefix_.bytes(path), QByteArray("work c:\\work\r\n"));

    // Writing does not go through the refused read, so it replaces the odd file. The text work
    // c:\work is stored in quotes with a line end, and reading strips both again.
    ASSERT_TRUE(launcher::WriteDatabase(at_, ShortcutKind::Folder, launcher::DatabaseText("work c:\\work")));
    EXPECT_EQ(prefix_.bytes(path), QByteArray("\"work c:\\work\"\r\n"));
    EXPECT_EQ(launcher::ReadDatabaseForChange(at_, ShortcutKind::Folder), launcher::DatabaseText("work c:\\work"));
    EXPECT_TRUE(launcher::DatabaseListed(at_, ShortcutKind::Folder));
    // The constructor left c:\windows current, so this shows that the store calls moved to the
    // install folder.
    EXPECT_EQ(prefix_.fs().currentFolder(), Dir);

    // The two queries differ on hidden files: DatabaseListed overlooks one, while
    // DatabaseFileExists still finds it.
    prefix_.fs().setAttributes(path, Hidden);
    EXPECT_FALSE(launcher::DatabaseListed(at_, ShortcutKind::Folder)) << "the plain query misses a hidden file";
    EXPECT_TRUE(launcher::DatabaseFileExists(at_, ShortcutKind::Folder));
}

TEST_F(StoresWithoutWindows, AProbeSaysWhatStandsUnderTheNameAndLeavesNothingBehind) {
    prefix_.put(Dir + QStringLiteral("\\calc"), "c:\\tools\r\n", Hidden);
    prefix_.put(Dir + QStringLiteral("\\notes"), "c:\\notes\r\n");
    prefix_.makeFolders(Dir + QStringLiteral("\\docs"));
    // The flags file, folder and hidden describe what already stands in the install folder. The
    // name " CALC " matches the hidden file calc, so blanks and case do not count. The name a.b
    // can be probed but is not listed, while a/b is turned down as unusable.
    const struct {
        const char* name;
        NameProbe::Outcome outcome;
        bool file, folder, hidden, listed;
    } cases[] = {
        {"new", NameProbe::Outcome::Probed, false, false, false, true},
        {" CALC ", NameProbe::Outcome::Probed, true, false, true, true},
        {"notes", NameProbe::Outcome::Probed, true, false, false, true},
        {"docs", NameProbe::Outcome::Probed, false, true, false, true},
        {"a.b", NameProbe::Outcome::Probed, false, false, false, false},
        {"a/b", NameProbe::Outcome::UnusableName, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NameProbe probe = launcher::ProbeNewName(at_, QString::fromLatin1(c.name));
        EXPECT_EQ(probe.outcome, c.outcome);
        EXPECT_EQ(probe.existing.file, c.file);
        EXPECT_EQ(probe.existing.folder, c.folder);
        EXPECT_EQ(probe.existing.hidden, c.hidden);
        EXPECT_EQ(probe.listed, c.listed);
        // Asking with Hidden as well means that a leftover hidden probe file would also show up
        // here. The check runs after each name, so a failure points to the name that caused it.
        EXPECT_TRUE(prefix_.fs().dirNames(Dir + QStringLiteral("\\vmx\\*.*"), Hidden).isEmpty());
    }
    // For a rename the new name is the one looked up: notes already exists as a file, so renaming
    // calc to it reports a file in the way.
    EXPECT_EQ(launcher::ProbeRenamedName(at_, QStringLiteral("calc"), QStringLiteral("notes")).existing.file, true);
}

TEST_F(StoresWithoutWindows, AProbeFolderThatCannotBeMadeIsReported) {
    // The constructor made this folder, so it has to go before a file can take its name.
    prefix_.fs().removeFolder(Dir + QStringLiteral("\\vmx"));
    prefix_.put(Dir + QStringLiteral("\\vmx"), "in the way");  // a file where the folder goes
    EXPECT_EQ(launcher::ProbeNewName(at_, QStringLiteral("new")).outcome, NameProbe::Outcome::ProbeFolderMissing);
}

TEST_F(StoresWithoutWindows, AWriteOfWhatTheFilesCannotHoldIsRefusedWithNothingWritten) {
    // The four cases are a quote in the name, a quote in the path, letters in the path that the
    // files cannot store, and a colon in the name.
    const struct { const char* name; QString path; } cases[] = {
        {"say\"", QStringLiteral("c:\\x.exe")},
        {"calc", QStringLiteral("c:\\\"x\".exe")},
        {"calc", QString::fromUtf8("c:\\\u0141\u00f3d\u017a.exe")},
        {"a:b", QStringLiteral("c:\\x.exe")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(launcher::WriteFileShortcut(at_, QString::fromLatin1(c.name), c.path, std::nullopt),
                  launcher::WriteResult::Refused);
        // The list is checked inside the loop, so a refused write that still left a shortcut is
        // tied to its own case.
        EXPECT_TRUE(launcher::ListFileShortcuts(at_).isEmpty());
    }
    // Outer blanks go from both name and path, and the shortcut is found again as calc although it
    // was written as Calc. No folder is passed in, yet c:\tools comes back, the part of the path
    // before calc.exe.
    EXPECT_EQ(launcher::WriteFileShortcut(at_, QStringLiteral(" Calc "), QStringLiteral(" c:\\tools\\calc.exe "),
                                          std::nullopt),
              launcher::WriteResult::Written);
    const auto read = launcher::ReadFileShortcut(at_, QStringLiteral("calc"));
    // Stops the test here if nothing was read, because the next lines dereference the optional.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->TargetFolder, QStringLiteral("c:\\tools"));
    EXPECT_EQ(read->TargetPath, QStringLiteral("c:\\tools\\calc.exe"));
}

}  // namespace
