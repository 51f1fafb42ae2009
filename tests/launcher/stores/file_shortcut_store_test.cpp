/*
 * Checks the file shortcuts kept in c:\velmos: the name checks made before a save or rename, then
 * saving, reading, listing, renaming and removing. A shortcut is a hidden main file with the
 * target's folder, a hidden .ex file with its path and, if protected, a hidden .pas file.
 * Functions that may show a message box take app(), the plain file operations take at(). A test
 * states the box it expects before the call that shows it, and verifyAllShown then checks that it
 * came. The name checks try names out in the vmx subfolder, so the tests also check that vmx ends
 * up empty.
 */
#include "launcher/flows/database_flows.h"
#include "launcher/flows/file_shortcut_flows.h"
#include "launcher/stores/file_shortcut_store.h"
#include "launcher/stores/shortcut_database.h"
#include "platform/dosfs/dosfs.h"
#include "tests/support/full_disk.h"
#include "tests/support/install_dir_fixture.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

using launcher::NameVerdict;
using launcher::SaveResult;
using platform::dosfs::Hidden;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

// Ends in a backslash so that a file name can be added directly; InstallDir has none.
const QString Dir = QStringLiteral("c:\\velmos\\");
const NameVerdict Accepted = NameVerdict::Accepted;
const NameVerdict Refused = NameVerdict::Refused;

// Puts shortcut files in place directly, so that the tests of reading, renaming and removing do
// not depend on saving.
class FileShortcutStore : public stores_test::StoreFixture {
protected:
    // A shortcut as SaveFileShortcut leaves it.
    void PutShortcut(const QString& name, const QByteArray& folder, const QByteArray& path, bool password = false) {
        prefix_.put(Dir + name, folder + "\r\n", Hidden);
        prefix_.put(Dir + name + ".ex", path + "\r\n", Hidden);
        if (password)
            prefix_.put(Dir + name + ".pas", "$y$stored\r\n", Hidden);
    }
    // Hidden and system files are asked for too, so a probe file left behind with either attribute
    // is seen.
    QStringList ProbeFolderContent() { return prefix_.fs().dirNames(Dir + "vmx\\*.*", Hidden | platform::dosfs::System); }
    void ExpectSaved() {
        ExpectBox("File shortcut has been saved", "Shortcut Saved", Buttons::Ok, Icon::None);
    }
    void ExpectStop(const char* text, const char* title) { ExpectBox(text, title, Buttons::Ok, Icon::Critical); }
    // The name checks must leave the current drive and folder as they found them, because a target
    // without a folder, such as run.bat, is resolved there.
    bool CurrentIsInstallDir() {
        return prefix_.fs().currentDrive() == QLatin1Char('c') && prefix_.fs().currentFolder() == "c:\\velmos";
    }
};

TEST_F(FileShortcutStore, ReservedNames) {
    // Case and outer blanks do not matter: "  EXIT " is refused like "exit". "dir" and "web" are
    // refused only with a blank and more text after them, so "dir" and "dirx" pass. So do "new"
    // and "edit", which merely begin two-word commands.
    const struct { const char* name; NameVerdict verdict; } cases[] = {
        {"exit", Refused},     {"  EXIT ", Refused}, {"Exit", Refused},     {"help", Refused},
        {"new file", Refused}, {"support", Refused}, {"edit file", Refused}, {"new dir", Refused},
        {"new web", Refused},  {"display", Refused}, {"docs", Refused},     {"edit docs", Refused},
        {"dir x", Refused},    {"web x", Refused},   {"DIR X", Refused},
        {"dir", Accepted},     {"web", Accepted},    {"dirx", Accepted},    {"exits", Accepted},
        {"new", Accepted},     {"edit", Accepted},
    };
    for (const auto& c : cases) {
        if (c.verdict == Refused)
            ExpectStop("Shortcut name selected is a VS command", "Preset commands");
        EXPECT_EQ(launcher::CheckReservedName(app(), c.name), c.verdict) << c.name;
        // Called within the loop, so that a box one name failed to show is noticed before the next
        // name's box is expected.
        boxes_.verifyAllShown();
    }
}

TEST_F(FileShortcutStore, NewNameProbe) {
    PutShortcut("editor", "c:\\apps", "c:\\apps\\editor.exe");
    prefix_.put(Dir + "plain", "x\r\n");  // not hidden: not a shortcut's own file
    // "EDITOR" meets the files of "editor" because DOS names ignore case. Answering No refuses the
    // name without a further message. "plain" gets two boxes: the overwrite question, answered
    // Yes, and then the refusal, because a visible file is not replaced as a shortcut's hidden one
    // is.
    const struct {
        const char* name;
        std::optional<Answer> overwrite;   // the overwrite question and its answer
        const char* message;               // the refusal, with the title "Command names"
        NameVerdict verdict;
    } cases[] = {
        {"word", std::nullopt, nullptr, Accepted},
        {"dir", std::nullopt, nullptr, Accepted},
        {"my.app", std::nullopt, "Command names cannot have full stops", Refused},
        {"vmx", std::nullopt, "Shortcut name has the same name as a Velmo Strell subfolder", Refused},
        {"editor", Answer::No, nullptr, Refused},
        {"editor", Answer::Yes, nullptr, Accepted},
        {"EDITOR", Answer::Yes, nullptr, Accepted},
        {"plain", Answer::Yes, "Shortcut name has the same name as a Velmo Strell subfolder", Refused},
    };
    for (const auto& c : cases) {
        if (c.overwrite)
            ExpectBox("This shortcut name already exists, do you want to overwrite it?", "Shortcut names",
                      Buttons::YesNo, Icon::None, *c.overwrite);
        if (c.message)
            ExpectStop(c.message, "Command names");
        EXPECT_EQ(launcher::CheckNewName(app(), c.name), c.verdict) << c.name;
        boxes_.verifyAllShown();
        // Holds for accepted and refused names alike, so one probe cannot disturb the next.
        EXPECT_EQ(ProbeFolderContent(), QStringList()) << c.name;
        EXPECT_TRUE(CurrentIsInstallDir()) << c.name;
    }
}

TEST_F(FileShortcutStore, RenameProbe) {
    PutShortcut("editor", "c:\\apps", "c:\\apps\\editor.exe");
    PutShortcut("other", "c:\\apps", "c:\\apps\\other.exe");
    // A rename never offers to overwrite: a name in use is refused at once, the shortcut's own
    // present name included. The wording differs from CheckNewName's: here full stops are refused
    // for "Shortcut names" and the subfolder message has the title "Shortcut names", so the two
    // sets of texts cannot be merged.
    const struct { const char* newName; const char* message; const char* title; NameVerdict verdict; } cases[] = {
        {"writer", nullptr, nullptr, Accepted},
        {"other", "This name has the same name as another file shortcut", "Shortcut names", Refused},
        {"editor", "This name has the same name as another file shortcut", "Shortcut names", Refused},
        {"vmx", "Shortcut name has the same name as a Velmo Strell subfolder", "Shortcut names", Refused},
        {"my.app", "Shortcut names cannot have full stops", "Command names", Refused},
    };
    for (const auto& c : cases) {
        if (c.message)
            ExpectStop(c.message, c.title);
        EXPECT_EQ(launcher::CheckRenamedName(app(), "editor", c.newName), c.verdict) << c.newName;
        boxes_.verifyAllShown();
        EXPECT_EQ(ProbeFolderContent(), QStringList()) << c.newName;
        EXPECT_TRUE(CurrentIsInstallDir()) << c.newName;
    }
    // Without the old main file the name is still tested.
    EXPECT_EQ(launcher::CheckRenamedName(app(), "ghost", "writer"), Accepted);
    EXPECT_EQ(ProbeFolderContent(), QStringList());
}

TEST_F(FileShortcutStore, ProbeRecreatesAMissingProbeFolder) {
    // The folder exists and is empty when a test starts. Without it a probe would have nowhere to
    // put its file, so the check has to make it again.
    ASSERT_TRUE(prefix_.fs().removeFolder(Dir + "vmx"));
    EXPECT_EQ(launcher::CheckNewName(app(), "word"), Accepted);
    EXPECT_TRUE(prefix_.fs().isFolder(Dir + "vmx"));
    EXPECT_EQ(ProbeFolderContent(), QStringList());

    PutShortcut("editor", "c:\\apps", "c:\\apps\\editor.exe");
    ASSERT_TRUE(prefix_.fs().removeFolder(Dir + "vmx"));
    ExpectStop("Shortcut names cannot have full stops", "Command names");
    // The rename check also has to get past the missing folder before it can judge the name, and
    // must then give the usual full stop message.
    EXPECT_EQ(launcher::CheckRenamedName(app(), "editor", "ed.it"), Refused);
    EXPECT_EQ(ProbeFolderContent(), QStringList());

    // A file in the way of the folder: no verdict, a message instead.
    ASSERT_TRUE(prefix_.fs().removeFolder(Dir + "vmx"));
    prefix_.put(Dir + "vmx", "in the way");
    ExpectStop(qPrintable(launcher::ProbeFolderMessage(at())), "Shortcut names");
    EXPECT_EQ(launcher::CheckNewName(app(), "word"), Refused);
    EXPECT_TRUE(CurrentIsInstallDir());
}

TEST_F(FileShortcutStore, NamesThatAreNoFileNamesAreNeverUsedAsPaths) {
    PutShortcut("editor", "c:\\apps", "c:\\apps\\editor.exe");
    // "..\victim" leads from c:\velmos to this file, so its unchanged contents at the end show
    // that the name was never followed.
    prefix_.put("c:\\victim", "keep\r\n");
    // Covers both separators, a drive prefix, both wildcards, the parent folder and a control
    // character.
    for (const char* name : {"..\\victim", "a/b", "c:x", "a*", "a?b", "..", "tab\there"}) {
        // The two checks and the save each show this message once, hence three expectations for a
        // name. Reading, removing and renaming show nothing and just report failure.
        ExpectStop(qPrintable(launcher::UnusableNameMessage), "Shortcut names");
        EXPECT_EQ(launcher::CheckNewName(app(), name), Refused) << name;
        ExpectStop(qPrintable(launcher::UnusableNameMessage), "Shortcut names");
        EXPECT_EQ(launcher::CheckRenamedName(app(), "editor", name), Refused) << name;
        ExpectStop(qPrintable(launcher::UnusableNameMessage), "Shortcut names");
        EXPECT_EQ(launcher::SaveFileShortcut(app(), name, "c:\\x.exe", std::nullopt), SaveResult::Refused) << name;
        EXPECT_FALSE(launcher::ReadFileShortcut(at(), name)) << name;
        EXPECT_FALSE(launcher::RemoveFileShortcut(at(), name)) << name;
        EXPECT_FALSE(launcher::RenameFileShortcut(at(), "editor", name)) << name;
        boxes_.verifyAllShown();
    }
    EXPECT_EQ(prefix_.bytes("c:\\victim"), QByteArray("keep\r\n"));
    EXPECT_EQ(ProbeFolderContent(), QStringList());
    // The refused renames all started from "editor", which must still be whole.
    EXPECT_TRUE(launcher::ReadFileShortcut(at(), "editor"));

    // Too long for the host to create: the probe fails twice and refuses.
    const QString tooLong(300, QLatin1Char('a'));
    // Common Linux file systems allow 255 bytes in a file name, so 300 characters fail only when
    // the file is made, not in the test of the characters.
    ExpectStop(qPrintable(launcher::UnusableNameMessage), "Shortcut names");
    EXPECT_EQ(launcher::CheckNewName(app(), tooLong), Refused);
    ExpectStop(qPrintable(launcher::UnusableNameMessage), "Shortcut names");
    EXPECT_EQ(launcher::CheckRenamedName(app(), "editor", tooLong), Refused);
    EXPECT_EQ(ProbeFolderContent(), QStringList());
    EXPECT_TRUE(CurrentIsInstallDir());
}

TEST_F(FileShortcutStore, SaveWritesHiddenOneLineFiles) {
    const struct { const char* path; const char* folder; QByteArray exBytes; } cases[] = {
        {"  c:\\Apps\\Editor.EXE ", "c:\\Apps", "c:\\Apps\\Editor.EXE\r\n"},
        {"a:\\setup.exe", "a:\\", "a:\\setup.exe\r\n"},
        {"c:\\my, apps\\x.exe", "c:\\my, apps", "\"c:\\my, apps\\x.exe\"\r\n"},  // read back whole
        {"c:\\Apps/Tools/x.exe", "c:\\Apps/Tools", "c:\\Apps/Tools/x.exe\r\n"},   // "/" separates too
        {"c:\\Tools \\x.exe", "c:\\Tools ", "c:\\Tools \\x.exe\r\n"},  // the folder's blank is kept
        {"run.bat", "c:\\velmos", "run.bat\r\n"},                              // resolves in InstallDir
    };
    for (const auto& c : cases) {
        // From the second round on, the save replaces the files of the round before. Just the
        // "saved" box is expected: the overwrite question belongs to CheckNewName and not to
        // saving.
        ExpectSaved();
        // The name is trimmed as well, so " Tool " is found again as tool and tool.ex.
        EXPECT_EQ(launcher::SaveFileShortcut(app(), " Tool ", c.path, std::nullopt), SaveResult::Saved);
        boxes_.verifyAllShown();
        EXPECT_EQ(prefix_.bytes(Dir + "tool.ex"), c.exBytes);
        // Compared for equality, so an additional attribute would fail as well as a missing
        // Hidden.
        EXPECT_EQ(prefix_.attributes(Dir + "tool.ex"), unsigned(Hidden));
        EXPECT_EQ(prefix_.attributes(Dir + "tool"), unsigned(Hidden));
        const auto read = launcher::ReadFileShortcut(at(), "tool");
        ASSERT_TRUE(read);
        EXPECT_EQ(read->TargetFolder, QString::fromLatin1(c.folder));
        EXPECT_EQ(read->TargetPath, QString::fromLatin1(c.path).trimmed());
        EXPECT_FALSE(read->hasPassword);
    }
    // The files are now those of the last case, run.bat, whose folder is the install folder.
    EXPECT_EQ(prefix_.bytes(Dir + "tool"), QByteArray("c:\\velmos\r\n"));
}

TEST_F(FileShortcutStore, SavingOverAProtectedShortcut) {
    PutShortcut("tool", "c:\\old", "c:\\old\\tool.exe", true);
    QStringList stored;
    // Writing the .pas file is left to this callback, which gets the name and the password as
    // typed and returns whether it was stored. Recording the calls shows that a save makes exactly
    // one.
    const launcher::PasswordStore storePassword = [&](const QString& name, const QString& password) {
        stored << name + "=" + password;
        return prefix_.fs().writeFile(Dir + name + ".pas", "$y$new\r\n", Hidden);
    };
    ExpectSaved();
    EXPECT_EQ(launcher::SaveFileShortcut(app(), "tool", "c:\\new\\tool.exe", QStringLiteral("secret"), storePassword),
              SaveResult::Saved);
    EXPECT_EQ(stored, QStringList{"tool=secret"});
    EXPECT_EQ(prefix_.bytes(Dir + "tool.pas"), QByteArray("$y$new\r\n"));
    EXPECT_TRUE(launcher::ReadFileShortcut(at(), "tool")->hasPassword);

    ExpectSaved();
    // Saving without a password takes the protection away: the old .pas file has to go, or the new
    // target would still be guarded by the old password.
    EXPECT_EQ(launcher::SaveFileShortcut(app(), "tool", "c:\\new\\tool.exe", std::nullopt), SaveResult::Saved);
    EXPECT_FALSE(prefix_.fs().exists(Dir + "tool.pas"));
    EXPECT_EQ(prefix_.bytes(Dir + "tool"), QByteArray("c:\\new\r\n"));
}

TEST_F(FileShortcutStore, FailedSaveIsNotReportedAsSaved) {
    // A folder of that name blocks the .ex file whatever the user's rights are.
    prefix_.makeFolders(Dir + "tool.ex");  // the target file cannot be written
    // NotSaved comes back without a box; the message is shown separately by
    // ShowFileShortcutNotSaved. Refused differs in that the save has already told the user why.
    EXPECT_EQ(launcher::SaveFileShortcut(app(), "tool", "c:\\x.exe", std::nullopt), SaveResult::NotSaved);
    ExpectBox("The file shortcut could not be saved.", "Velmo Strell", Buttons::Ok, Icon::Exclamation);
    launcher::ShowFileShortcutNotSaved(app());

    // A password that could not be stored.
    ExpectBox(launcher::DoubleQuoteMessage, "Velmo Strell", Buttons::Ok, Icon::Exclamation);
    // A double quote would end the quoted field early, so such a path is refused before the main
    // file is written.
    EXPECT_EQ(launcher::SaveFileShortcut(app(), "other", "c:\\\"x\".exe", std::nullopt), SaveResult::Refused);
    EXPECT_FALSE(prefix_.fs().exists(Dir + "other"));
    // The target files could be written here, but a shortcut whose password was not stored must
    // not count as saved.
    EXPECT_EQ(launcher::SaveFileShortcut(app(), "other", "c:\\x.exe", QStringLiteral("pw"),
                                         [](const QString&, const QString&) { return false; }),
              SaveResult::NotSaved);
}

// On a full disk a save stops at the first write that fails: the shortcut keeps every file as
// it was, its password file included, and the failure is no "saved".
TEST_F(FileShortcutStore, FullDiskSaveChangesNothing) {
    PutShortcut("tool", "c:\\old", "c:\\old\\tool.exe", true);
    // Taken before the disk fills up, with the password file in place, so the comparison below
    // notices a changed, lost or additional file.
    const QStringList before = testing_support::FolderState(prefix_.fs(), InstallDir);
    // The two rounds take different ways: without a password a finished save would delete
    // tool.pas, with one it would call the store.
    for (const std::optional<QString>& password : {std::optional<QString>(), std::optional<QString>("pw")}) {
        SCOPED_TRACE(password.value_or("no password").toStdString());
        int stores = 0;
        // The comma expression counts the call and then reports success, so the NotSaved below
        // cannot come from the store.
        const launcher::PasswordStore storePassword = [&](const QString&, const QString&) { return ++stores, true; };
        {
            // The disk is full only within this block; the folder is compared after it has ended.
            testing_support::FullDisk full;
            EXPECT_EQ(launcher::SaveFileShortcut(app(), "tool", "c:\\new\\tool.exe", password, storePassword),
                      SaveResult::NotSaved);
        }
        // The password comes after the target files, so a save that fails on those must not reach
        // the store.
        EXPECT_EQ(stores, 0);
        EXPECT_EQ(testing_support::FolderState(prefix_.fs(), InstallDir), before);
    }
}

// The probes write empty files, so a full disk does not stop them; where no file at all can
// be made in vmx, they say so instead of blaming the name.
TEST_F(FileShortcutStore, ProbesOnAFullDiskAndInAFolderThatTakesNoFile) {
    PutShortcut("editor", "c:\\apps", "c:\\apps\\editor.exe");
    {
        testing_support::FullDisk full;
        EXPECT_EQ(launcher::CheckNewName(app(), "word"), Accepted);
        EXPECT_EQ(launcher::CheckRenamedName(app(), "editor", "writer"), Accepted);
    }
    EXPECT_EQ(ProbeFolderContent(), QStringList());

    EXPECT_EQ(launcher::ProbeFolderNotWritableMessage(at()),
              "Velmo Strell cannot check shortcut names: nothing can be written in the folder c:\\velmos\\vmx.");
    // Round 0 tries the new-name check and round 1 the rename check; both must give the same
    // message.
    for (int probe = 0; probe < 2; ++probe) {
        ExpectStop(qPrintable(launcher::ProbeFolderNotWritableMessage(at())), "Shortcut names");
        rlimit files {};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
        rlimit none = files;
        // Descriptors 0 to 2 are normally taken by the standard streams, so with a limit of 3 the
        // next open fails. Only the soft limit is lowered, which lets the process raise it again.
        none.rlim_cur = 3;  // no file can be opened, let alone made
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
        // The verdict is kept and tested only after the limit is restored, so that the test's own
        // checks and reports can open files again.
        const NameVerdict verdict = probe == 0 ? launcher::CheckNewName(app(), "word")
                                               : launcher::CheckRenamedName(app(), "editor", "writer");
        ::setrlimit(RLIMIT_NOFILE, &files);
        EXPECT_EQ(verdict, Refused);
        boxes_.verifyAllShown();
    }
    EXPECT_EQ(ProbeFolderContent(), QStringList());
}

TEST_F(FileShortcutStore, ReadFailsWithoutEitherFile) {
    // "half" has only a main file and "other" only an .ex file, and a shortcut needs both. "vmx"
    // exists too, but as a folder.
    prefix_.put(Dir + "half", "c:\\x\r\n", Hidden);
    prefix_.put(Dir + "other.ex", "c:\\x\\o.exe\r\n", Hidden);
    EXPECT_FALSE(launcher::ReadFileShortcut(at(), "half"));
    EXPECT_FALSE(launcher::ReadFileShortcut(at(), "other"));
    EXPECT_FALSE(launcher::ReadFileShortcut(at(), "vmx"));
    // The path is the first field of the line without its blanks, so the comma and "ignored" are
    // dropped.
    PutShortcut("tool", "c:\\apps", "  c:\\apps\\tool.exe , ignored");
    const auto read = launcher::ReadFileShortcut(at(), "TOOL");
    ASSERT_TRUE(read);
    // The result carries the name "tool" and not "TOOL" as it was asked for.
    EXPECT_EQ(read->name, "tool");
    EXPECT_EQ(read->TargetPath, "c:\\apps\\tool.exe");
}

TEST_F(FileShortcutStore, ListingRule) {
    PutShortcut("editor", "c:\\apps", "c:\\apps\\editor.exe", true);
    prefix_.put(Dir + "Readme", "user file\r\n");
    prefix_.put(Dir + "sysfile", "x", platform::dosfs::System);
    prefix_.put(Dir + "dirname.vlm", "\"\"\r\n");
    // The list takes hidden and ordinary files without an extension, so the user's own Readme
    // appears with its case kept. The system file, the names with an extension (editor.ex,
    // editor.pas and dirname.vlm) and the vmx folder are left out.
    EXPECT_EQ(launcher::ListFileShortcuts(at()), (QStringList{"editor", "Readme"}));
}

TEST_F(FileShortcutStore, RenameMovesAllFilesKeepingThemHidden) {
    PutShortcut("old", "c:\\apps", "c:\\apps\\tool.exe", true);
    EXPECT_TRUE(launcher::RenameFileShortcut(at(), "old", "new"));
    for (const char* file : {"new", "new.ex", "new.pas"})
        EXPECT_EQ(prefix_.attributes(Dir + file), unsigned(Hidden)) << file;
    // The pattern with Hidden would find old, old.ex and old.pas, so an empty list means that all
    // three were moved and not copied.
    EXPECT_EQ(prefix_.fs().dirNames(Dir + "old*.*", Hidden), QStringList());
    EXPECT_EQ(launcher::ReadFileShortcut(at(), "new")->TargetPath, "c:\\apps\\tool.exe");

    PutShortcut("plain", "c:\\apps", "c:\\apps\\p.exe");
    EXPECT_TRUE(launcher::RenameFileShortcut(at(), "plain", "p2"));
    // A shortcut without a password gets no .pas file by being renamed.
    EXPECT_FALSE(prefix_.fs().exists(Dir + "p2.pas"));
    EXPECT_FALSE(launcher::RenameFileShortcut(at(), "p2", "new"));  // never onto another shortcut
    // The refused rename must leave the other shortcut's target alone, and not merely return
    // false.
    EXPECT_EQ(launcher::ReadFileShortcut(at(), "new")->TargetPath, "c:\\apps\\tool.exe");
}

TEST_F(FileShortcutStore, RemoveDeletesAllFilesWhateverTheirAttributes) {
    PutShortcut("tool", "c:\\apps", "c:\\apps\\tool.exe", true);
    // A read-only file cannot be deleted as it is under DOS rules, so removal has to deal with the
    // attribute first.
    prefix_.fs().setAttributes(Dir + "tool.ex", Hidden | platform::dosfs::ReadOnly);
    // Begins with the same letters as "tool": a removal by wildcard would take it along.
    prefix_.put(Dir + "toolbox", "c:\\x\r\n", Hidden);
    EXPECT_TRUE(launcher::RemoveFileShortcut(at(), "tool"));
    // This pattern matches tool, tool.ex, tool.pas and toolbox, so one call shows that the first
    // three are gone and the last is still there.
    EXPECT_EQ(prefix_.fs().dirNames(Dir + "tool*.*", Hidden), QStringList{"toolbox"});

    PutShortcut("bare", "c:\\apps", "c:\\apps\\b.exe");
    // Leaves half a shortcut, which ReadFileShortcut rejects but which can still be removed.
    prefix_.fs().removeFile(Dir + "bare.ex");
    EXPECT_TRUE(launcher::RemoveFileShortcut(at(), "bare"));  // a missing file is skipped
    EXPECT_FALSE(prefix_.fs().exists(Dir + "bare"));
}

}  // namespace
