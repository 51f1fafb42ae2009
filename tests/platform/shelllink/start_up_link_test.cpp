// fCreateShellLink on a prefix: the link file, and for the start-up folder the one autostart
// entry of the prefix.
#include "platform/shelllink/autostart_entry.h"
#include "platform/shelllink/shell_link.h"
#include "tests/support/test_prefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace platform::shelllink {
namespace {

using testing_support::TestPrefix;

// Calls fCreateShellLink on a test prefix and looks at both results: the link file inside the
// prefix and the autostart entry in the configuration folder of the host. The fixture points
// XDG_CONFIG_HOME at a temporary folder before each test body runs, so entries land there and not
// in the user's own session. Tests then read the link back with ReadShellLink and list the entries
// by file name. Entry names depend on the canonical path of the prefix, so expected names are
// computed from that path too.
const QString kStartUp = QStringLiteral("c:\\windows\\start menu\\programs\\startup");

class StartUpLinkTest : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so no test runs with the variable
    // still pointing at the real configuration.
    void SetUp() override {
        ASSERT_TRUE(config_.isValid());
        saved_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", saved_); }

    // A missing autostart folder gives an empty list, just as an empty one does, so tests need not
    // tell the two apart.
    QStringList Entries() const {
        return QDir(config_.path() + QStringLiteral("/autostart")).entryList(QDir::Files);
    }
    // Gives an empty text when the file cannot be opened; the comparison in the test then fails.
    QString EntryText(const QString& name) const {
        QFile file(config_.path() + QStringLiteral("/autostart/") + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Resolves symbolic links, for instance in the path of the temporary folder. A different
    // spelling would give another file name for the entry.
    static QString CanonicalPrefix(const TestPrefix& prefix) {
        return QFileInfo(prefix.prefixFolder()).canonicalFilePath();
    }

    // Removes its folder when the fixture is destroyed. Each test has its own fixture, so entries
    // do not carry over from one test to the next.
    QTemporaryDir config_;
    QByteArray saved_;
    TestPrefix prefix_;
};

// Just the target is passed in. The working folder is the target's folder, and the relative path
// climbs the four levels from the start-up folder to the root.
TEST_F(StartUpLinkTest, TheStartUpLinkPointsAtTheLauncherAndRegistersThePrefix) {
    ASSERT_TRUE(fCreateShellLink(prefix_.fs(), kStartUp, QStringLiteral("velmos.lnk"),
                                 QStringLiteral("c:\\velmos\\velmos.exe"), QString()));

    const auto link = ReadShellLink(prefix_.bytes(kStartUp + QStringLiteral("\\velmos.lnk")));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->target, QStringLiteral("c:\\velmos\\velmos.exe"));
    EXPECT_EQ(link->workingFolder, QStringLiteral("c:\\velmos"));
    EXPECT_EQ(link->relativePath, QStringLiteral("..\\..\\..\\..\\velmos\\velmos.exe"));
    EXPECT_EQ(link->arguments, QString());

    const QString prefix = CanonicalPrefix(prefix_);
    ASSERT_EQ(Entries(), QStringList{AutostartFileName(prefix)});
    const QString runner = prefix_.hostOf(QLatin1Char('c')) + QStringLiteral("/windows/system/velmorun.exe");
    // The line breaks at both ends pin the whole Exec line, so extra arguments would fail the
    // test. The program is given by its host path, the prefix by its canonical one.
    EXPECT_TRUE(EntryText(Entries()[0]).contains(QStringLiteral("\nExec=\"") + runner +
                                                 QStringLiteral("\" --startup --prefix \"") + prefix + "\"\n"))
        << EntryText(Entries()[0]).toStdString();
}

TEST_F(StartUpLinkTest, OneEntryPerPrefixHoweverOftenAndHoweverSpelled) {
    ASSERT_TRUE(fCreateShellLink(prefix_.fs(), kStartUp + QLatin1Char('\\'), QStringLiteral("velmos.lnk"),
                                 QStringLiteral("c:\\velmos\\velmos.exe"), QString()));
    const QStringList first = Entries();
    // Another spelling of the folder and another target, but the same prefix: the link is
    // overwritten, and the list of entries must stay as it was.
    ASSERT_TRUE(fCreateShellLink(prefix_.fs(), QStringLiteral("C:\\WINDOWS\\Start Menu\\Programs\\StartUp\\"),
                                 QStringLiteral("velmos.lnk"), QStringLiteral("c:\\velmos.exe"), QString()));
    EXPECT_EQ(Entries(), first);
    // The second call replaced the link: installed into the root of c:.
    const auto link = ReadShellLink(prefix_.bytes(kStartUp + QStringLiteral("\\velmos.lnk")));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->target, QStringLiteral("c:\\velmos.exe"));
    // For a program in the root the backslash stays, since "c:" alone would mean the current
    // folder of that drive.
    EXPECT_EQ(link->workingFolder, QStringLiteral("c:\\"));

    TestPrefix other;
    // Both prefixes share the configuration folder of the fixture, so the second adds its entry
    // beside the first.
    ASSERT_TRUE(fCreateShellLink(other.fs(), kStartUp, QStringLiteral("velmos.lnk"),
                                 QStringLiteral("c:\\velmos\\velmos.exe"), QString()));
    EXPECT_EQ(Entries().size(), 2);
    EXPECT_TRUE(Entries().contains(AutostartFileName(CanonicalPrefix(other))));
}

TEST_F(StartUpLinkTest, OtherFoldersGetALinkOnly) {
    prefix_.makeFolders(QStringLiteral("d:\\links"));
    ASSERT_TRUE(fCreateShellLink(prefix_.fs(), QStringLiteral("d:\\links"), QStringLiteral("tool.lnk"),
                                 QStringLiteral("d:\\tools\\tool.exe"), QStringLiteral("-v")));
    const auto link = ReadShellLink(prefix_.bytes(QStringLiteral("d:\\links\\tool.lnk")));
    ASSERT_TRUE(link);
    // From d:\links the path goes up one level and down into tools, which gives
    // "..\tools\tool.exe".
    EXPECT_EQ(*link, (ShellLink{"d:\\tools\\tool.exe", "-v", "d:\\tools", "..\\tools\\tool.exe"}));
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(StartUpLinkTest, FalseWhenNothingCanBeWritten) {
    struct Case {
        const char* what;
        QString folder;
        QString name;
        QString target;
    };
    // The cases go wrong in the folder, in the name or in the target. A target of one space counts
    // as no target.
    const Case cases[] = {
        {"missing folder", "c:\\no such folder", "velmos.lnk", "c:\\velmos\\velmos.exe"},
        {"drive not ready", "e:\\", "velmos.lnk", "c:\\velmos\\velmos.exe"},
        {"no folder", "", "velmos.lnk", "c:\\velmos\\velmos.exe"},
        {"name with a folder", kStartUp, "sub\\velmos.lnk", "c:\\velmos\\velmos.exe"},
        {"name with a wildcard", kStartUp, "*.lnk", "c:\\velmos\\velmos.exe"},
        {"no name", kStartUp, "", "c:\\velmos\\velmos.exe"},
        {"no target", kStartUp, "velmos.lnk", " "},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(fCreateShellLink(prefix_.fs(), c.folder, c.name, c.target, QString())) << c.what;
    // Checked after all the cases: those aimed at the valid start-up folder must leave neither a
    // link nor an entry behind.
    EXPECT_TRUE(prefix_.fs().dirNames(kStartUp + QStringLiteral("\\*.*")).isEmpty());
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(StartUpLinkTest, FalseWhenTheAutostartEntryCannotBeWritten) {
    // A plain file takes the name autostart, so the folder cannot be created and no entry can be
    // written. The result must then be false even though the link's own folder is fine.
    QFile blocker(config_.path() + QStringLiteral("/autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    EXPECT_FALSE(fCreateShellLink(prefix_.fs(), kStartUp, QStringLiteral("velmos.lnk"),
                                  QStringLiteral("c:\\velmos\\velmos.exe"), QString()));
}

}  // namespace
}  // namespace platform::shelllink
