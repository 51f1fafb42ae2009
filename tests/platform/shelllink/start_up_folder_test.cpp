// What runs at log-in: every link of the start-up folder, through the shell's link start.
#include "platform/shell/process_starter.h"
#include "platform/shell/shell.h"
#include "platform/shelllink/link_start.h"
#include "platform/shelllink/link_paths.h"
#include "platform/shelllink/shell_link.h"
#include "platform/shelllink/start_up_folder.h"
#include "tests/support/environment_value.h"
#include "tests/support/test_prefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace platform::shelllink {
namespace {

using testing_support::EnvironmentValue;
using testing_support::TestPrefix;

// A start as the test compares it: the argument vector and the folder, host paths canonical.
struct Seen {
    QStringList argv;
    QString workingFolder;
    bool throughWine;  // WINEPREFIX set to the prefix

    // Field-by-field equality lets whole lists of starts be compared in one check, order of starts
    // included.
    bool operator==(const Seen&) const = default;
};

// Found through the namespace of Seen, so a failed comparison prints the argument vector and
// folder in words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << "[" << seen.argv.join(QStringLiteral(" | ")).toStdString() << "] in "
               << seen.workingFolder.toStdString() << (seen.throughWine ? " through Wine" : "");
}

// Resolves symbolic links, so two spellings of one host file compare equal. canonicalFilePath()
// gives an empty string for a path that does not exist; the path is then returned as it came,
// which also keeps an unset value empty.
QString Canonical(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// The links start as a link named in the command box starts: through the host shell, which
// follows them, seen by a recording process starter.
TEST(StartUpFolder, StartsEveryLinkAsTheCommandBoxStartsALink) {
    TestPrefix prefix;
    const QString folder = StartUpFolder() + QLatin1Char('\\');
    QTemporaryDir tools;
    const QString wine = tools.filePath(QStringLiteral("wine"));
    QFile wineFile(wine);
    ASSERT_TRUE(wineFile.open(QIODevice::WriteOnly));
    wineFile.write("#!/bin/sh\n");
    wineFile.close();
    // The file stands for Wine's program and is never run, as the starter only records; it is made
    // executable as a real one would be.
    wineFile.setPermissions(wineFile.permissions() | QFileDevice::ExeOwner);
    const EnvironmentValue wineVariable("VELMO_WINE", wine.toLocal8Bit());

    // The length is given because the bytes hold a NUL, where a plain C string would end.
    prefix.put(QStringLiteral("c:\\windows\\notepad.exe"), QByteArray("MZ\x90\0notepad", 10));
    prefix.put(QStringLiteral("c:\\my documents\\notes.txt"), "notes");
    // A host script under a DOS program name: its contents, not its extension, make it start
    // without Wine below.
    prefix.put(QStringLiteral("c:\\my programs\\tool.exe"), "#!/bin/sh\n");
    QFile tool(prefix.fs().toHost(QStringLiteral("c:\\my programs\\tool.exe")));
    tool.setPermissions(tool.permissions() | QFileDevice::ExeOwner);
    prefix.put(QStringLiteral("c:\\moved\\old.exe"), QByteArray("MZ\x90\0old", 6));
    // Notepad with a file: Wine's own notepad on a Wine prefix, not the host's viewer.
    prefix.put(folder + "a notes.lnk", WriteShellLink({"c:\\windows\\notepad.exe", "c:\\my documents\\notes.txt",
                                                       "c:\\my documents", {}}));
    // Hidden, yet expected among the starts. Its arguments hold quotes and a space and must arrive
    // as one unsplit word.
    prefix.put(folder + "b tool.lnk", WriteShellLink({"c:\\my programs\\tool.exe", "-n \"x y\"", "c:\\my programs", {}}),
               dosfs::Hidden);
    // The full target is gone; the relative path still finds the program.
    prefix.put(folder + "c moved.lnk", WriteShellLink({"c:\\old\\old.exe", {}, {}, "..\\..\\..\\..\\moved\\old.exe"}));
    // Cut off after 90 bytes, so that it is no whole link; it must start nothing and leave the
    // other links to run.
    prefix.put(folder + "d damaged.lnk", WriteShellLink({"c:\\moved\\old.exe", {}, {}, {}}).left(90));
    // A whole link under a name that does not end in .lnk: the name decides, and it is passed
    // over.
    prefix.put(folder + "e notes.txt", WriteShellLink({"c:\\moved\\old.exe", {}, {}, {}}));
    const auto host = [&](const char* dosPath) { return Canonical(prefix.fs().toHost(QString::fromLatin1(dosPath))); };
    // The program is handed to Wine as a host path, while its argument stays the DOS path that the
    // link holds.
    const Seen notepad{{Canonical(wine), host("c:\\windows\\notepad.exe"), "c:\\my documents\\notes.txt"},
                       host("c:\\my documents"), true};
    const Seen hostTool{{host("c:\\my programs\\tool.exe"), "-n \"x y\""}, host("c:\\my programs"), false};
    const Seen moved{{Canonical(wine), host("c:\\moved\\old.exe")}, host("c:\\moved"), true};

    // The order matters: the first pass writes system.reg, which marks the prefix as Wine's, and
    // the second removes it, which fails if it was not there.
    for (const bool winePrefix : {true, false}) {
        QFile registry(QDir(prefix.prefixFolder()).filePath(QStringLiteral("system.reg")));
        if (winePrefix) {
            ASSERT_TRUE(registry.open(QIODevice::WriteOnly));
            registry.write("WINE REGISTRY Version 2\n");
            registry.close();
        } else {
            ASSERT_TRUE(registry.remove());
        }
        // Made anew in each pass, so the starts of the Wine pass are not counted in the other.
        shell::RecordingProcessStarter starter;
        shell::HostShell shell(prefix.fs(), starter);
        FollowShellLinks(shell);

        testing::internal::CaptureStderr();
        const QStringList started = RunStartUpFolder(prefix.fs(), shell);
        const std::string said = testing::internal::GetCapturedStderr();

        QList<Seen> seen;
        for (const shell::ProcessStart& start : starter.starts()) {
            // With WINEPREFIX unset the left side is empty and cannot equal the prefix folder, so
            // the flag is false.
            Seen one{{}, Canonical(start.workingFolder),
                     Canonical(start.environment.value(QStringLiteral("WINEPREFIX"))) == Canonical(prefix.prefixFolder())};
            // The program leads its arguments in one list. Words that begin with a slash are host
            // paths and are made canonical; DOS paths and switches are compared as they stand.
            for (const QString& word : QStringList{start.program} + start.arguments)
                one.argv << (word.startsWith(QLatin1Char('/')) ? Canonical(word) : word);
            seen << one;
        }
        if (winePrefix) {
            EXPECT_EQ(started, (QStringList{folder + "a notes.lnk", folder + "b tool.lnk", folder + "c moved.lnk"}));
            EXPECT_EQ(seen, (QList<Seen>{notepad, hostTool, moved}));
            // The damaged link and the text file are passed over without a word.
            EXPECT_EQ(said, "");
        } else {
            // Without Wine the two Windows programs are refused, but the host script still starts:
            // a refusal does not end the run.
            EXPECT_EQ(started, QStringList{folder + "b tool.lnk"});
            EXPECT_EQ(seen, QList<Seen>{hostTool});
            EXPECT_NE(said.find("c:\\windows\\notepad.exe is a Windows program and this prefix is not Wine's"),
                      std::string::npos) << said;
        }
    }
}

TEST(StartUpFolder, AnEmptyOrMissingFolderStartsNothing) {
    TestPrefix prefix;
    shell::RecordingShell shell(prefix.fs());
    EXPECT_TRUE(RunStartUpFolder(prefix.fs(), shell).isEmpty());
    // The removal must succeed, which shows that the first call met an existing, empty folder and
    // the next one meets none.
    ASSERT_TRUE(prefix.fs().removeFolder(StartUpFolder()));
    EXPECT_TRUE(RunStartUpFolder(prefix.fs(), shell).isEmpty());
    EXPECT_TRUE(shell.calls().isEmpty());
}

TEST(StartUpFolder, KnowsItsFolderHoweverSpelled) {
    TestPrefix prefix;
    EXPECT_TRUE(IsStartUpFolder(prefix.fs(), QStringLiteral("C:\\Windows\\Start Menu\\Programs\\Startup\\")));
    // The path is resolved before it is compared: x\.. cancels out, though no folder x was made.
    EXPECT_TRUE(IsStartUpFolder(prefix.fs(), QStringLiteral("c:\\windows\\start menu\\programs\\x\\..\\startup")));
    EXPECT_FALSE(IsStartUpFolder(prefix.fs(), QStringLiteral("c:\\windows\\start menu\\programs")));
    EXPECT_FALSE(IsStartUpFolder(prefix.fs(), QStringLiteral("d:\\windows\\start menu\\programs\\startup")));
}

TEST(RelativeLinkPath, FromTheLinkFolderToTheTarget) {
    struct Case {
        const char* folder;
        const char* target;
        const char* expected;
    };
    // Leading parts that agree, without regard to case, are dropped; each folder left over gives
    // one "..\", and none left gives ".\". So from c:\a\b to c:\a\c\x.exe, b is left over and the
    // result is ..\c\x.exe. The target's last part is kept even when the target is the folder
    // itself, hence ..\b. Across drives there is no relative path and the result is empty.
    const Case cases[] = {
        {"c:\\windows\\start menu\\programs\\startup", "c:\\velmos\\velmos.exe", "..\\..\\..\\..\\velmos\\velmos.exe"},
        {"c:\\windows\\start menu\\programs\\startup", "c:\\velmos.exe", "..\\..\\..\\..\\velmos.exe"},
        {"c:\\velmos", "c:\\velmos\\velmos.exe", ".\\velmos.exe"},
        {"c:\\Velmos", "C:\\VELMOS\\sub\\velmos.exe", ".\\sub\\velmos.exe"},
        {"c:\\", "c:\\velmos\\velmos.exe", ".\\velmos\\velmos.exe"},
        {"c:\\a\\b", "c:\\a\\c\\x.exe", "..\\c\\x.exe"},
        {"c:\\a\\b", "c:\\a\\b", "..\\b"},
        {"c:\\links", "d:\\velmos.exe", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RelativeLinkPath(c.folder, c.target), QString(c.expected)) << c.folder << " -> " << c.target;
}

}  // namespace
}  // namespace platform::shelllink
