/*
 * Checks which host folder DocumentsFolderForNewPrefix picks, and makes if need be, for a new
 * prefix's documents, and how DosFs links to it. The fixture gives each test a temporary home and
 * changes the process's environment, from which the xdg programs take their answer. The
 * user-dirs.dirs file lies under XDG_CONFIG_HOME, outside that temporary folder, so it is cleared
 * before and after each test.
 */
#include "platform/dosfs/dosfs.h"
#include "platform/prefix/documents_folder.h"
#include "tests/support/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::dosfs::AttributeStore;
using platform::dosfs::DosFs;
using platform::dosfs::NewPrefixDocuments;

// A home folder of its own, and the real xdg-user-dir and xdg-user-dirs-update on PATH.
class DocumentsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before anything below overwrites them. TearDown restores by index, so this order
        // must match its names array.
        saved_ = {qgetenv("HOME"), qgetenv("PATH"), qgetenv("DESKTOP_STARTUP_ID"), qgetenv("XDG_ACTIVATION_TOKEN"),
                  qgetenv("LC_ALL")};
        QDir().mkpath(Path(QStringLiteral("home")));
        qputenv("HOME", QFile::encodeName(Path(QStringLiteral("home"))));
        qputenv("LC_ALL", "C");  // the folders' English names
        // A file left from an earlier run would decide the folder in place of the test's own
        // setup.
        QFile::remove(UserDirs());
    }
    void TearDown() override {
        const char* names[] = {"HOME", "PATH", "DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN", "LC_ALL"};
        for (std::size_t i = 0; i < std::size(names); ++i) {
            // A null array means the variable was not set at all, which differs from set but
            // empty; putting back an empty value would change what later tests see.
            if (saved_[i].isNull())
                qunsetenv(names[i]);
            else
                qputenv(names[i], saved_[i]);
        }
        QFile::remove(UserDirs());
        // xdg-user-dirs-update writes this file beside user-dirs.dirs.
        QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.locale"));
    }

    QString Path(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }
    std::string Host(const QString& relative) const { return QFile::encodeName(Path(relative)).toStdString(); }
    static QString UserDirs() { return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"); }
    // The value goes in as given, so $HOME stays in the file for its reader to expand. A failed
    // ASSERT here leaves only this helper, not the test that called it.
    void XdgDocuments(const QByteArray& value) {
        QFile file(UserDirs());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("XDG_DOCUMENTS_DIR=\"" + value + "\"\n");
    }
    // PATH holding only a folder of our own programs: the real xdg-user-dir, or a script.
    void OnlyOnPath(const QString& name, const QByteArray& script = {}) {
        const QString bin = Path(QStringLiteral("bin"));
        QDir().mkpath(bin);
        if (script.isEmpty()) {
            ASSERT_TRUE(QFile::link(QStringLiteral("/usr/bin/") + name, bin + QLatin1Char('/') + name));
        } else {
            QFile file(bin + QLatin1Char('/') + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(script);
            // Without the execute permission the script could not be started from PATH. The file
            // is closed at the end of this block, before anything runs it.
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Replaces PATH whole, so a script given here finds no other program by its bare name;
        // TearDown puts the old value back.
        qputenv("PATH", QFile::encodeName(bin));
    }
    // Gives the chosen host path, or an empty string when no folder fits. The call can also create
    // folders, so later checks see its effects.
    std::string Chosen(const QString& prefix) {
        return platform::prefix::DocumentsFolderForNewPrefix(Host(prefix));
    }
    bool IsFolder(const QString& relative) const { return QFileInfo(Path(relative)).isDir(); }

    QTemporaryDir dir_;
    std::array<QByteArray, 5> saved_;
};

// The prefixes are never created here, so the choice has to work on paths that do not exist yet.
// In the last row Documents itself would hold the prefix home/Documents/velmo, and with nothing
// further to fall back on the result is empty.
TEST_F(DocumentsFolderTest, TheUsersFolderIsTakenUnlessItIsHomeOrHoldsThePrefix) {
    QDir().mkpath(Path(QStringLiteral("home/Documents")));
    QDir().mkpath(Path(QStringLiteral("home/Papers")));
    const struct {
        const char* xdgDocuments;  // nullptr: no user-dirs.dirs
        const char* prefix;
        const char* chosen;        // empty: none
    } cases[] = {
        {nullptr, "home/.local/share/velmo-strell", "home/Documents"},
        {"$HOME/Papers", "home/.local/share/velmo-strell", "home/Papers"},
        // A prefix inside the documents folder: the walk of the documents would enter it.
        {"$HOME/Papers", "home/Papers/velmo", "home/Documents"},
        {"$HOME/", "elsewhere/prefix", "home/Documents"},  // "not set" names the home itself
        {nullptr, "home/Documents/velmo", ""},
    };
    for (const auto& c : cases) {
        // Each row starts from its own setting, since the row before may have left a
        // user-dirs.dirs behind.
        if (c.xdgDocuments)
            XdgDocuments(c.xdgDocuments);
        else
            QFile::remove(UserDirs());
        // An empty entry must stay an empty string: Host("") would give the temporary folder's
        // path instead.
        const std::string expected = *c.chosen ? Host(QLatin1String(c.chosen)) : std::string();
        EXPECT_EQ(expected, Chosen(QLatin1String(c.prefix))) << (c.xdgDocuments ? c.xdgDocuments : "-") << " " << c.prefix;
    }
}

TEST_F(DocumentsFolderTest, AMissingFolderIsMade) {
    // The folder the user chose, though it is gone.
    XdgDocuments("$HOME/Papers");
    EXPECT_EQ(Host(QStringLiteral("home/Papers")), Chosen(QStringLiteral("prefix")));
    EXPECT_TRUE(IsFolder(QStringLiteral("home/Papers")));

    // None chosen: xdg-user-dirs-update sets up the user's folders and names the documents'.
    QFile::remove(UserDirs());
    EXPECT_EQ(Host(QStringLiteral("home/Documents")), Chosen(QStringLiteral("prefix")));
    EXPECT_TRUE(IsFolder(QStringLiteral("home/Documents")));
    // Desktop and user-dirs.dirs show that the update program ran; making Documents directly would
    // leave neither.
    EXPECT_TRUE(IsFolder(QStringLiteral("home/Desktop")));
    EXPECT_TRUE(QFile::exists(UserDirs()));
}

TEST_F(DocumentsFolderTest, WithoutXdgUserDirsUpdateDocumentsAloneIsMade) {
    OnlyOnPath(QStringLiteral("xdg-user-dir"));
    EXPECT_EQ(Host(QStringLiteral("home/Documents")), Chosen(QStringLiteral("prefix")));
    // Comparing the whole listing proves that no other folder, such as Desktop, was made beside
    // Documents.
    EXPECT_EQ(QStringList{QStringLiteral("Documents")}, QDir(Path(QStringLiteral("home"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot));
    EXPECT_FALSE(QFile::exists(UserDirs()));

    // Neither program at all: the same.
    QDir(Path(QStringLiteral("home/Documents"))).removeRecursively();
    // Documents was just removed, so finding it again below takes a fresh creation and not the
    // first call's leftover.
    qputenv("PATH", QFile::encodeName(Path(QStringLiteral("nowhere"))));
    EXPECT_EQ(Host(QStringLiteral("home/Documents")), Chosen(QStringLiteral("prefix")));
}

TEST_F(DocumentsFolderTest, XdgUserDirInheritsNoActivationToken) {
    const QString seen = Path(QStringLiteral("environment"));
    OnlyOnPath(QStringLiteral("xdg-user-dir"),
               "#!/bin/sh\nexport -p > '" + QFile::encodeName(seen) + "'\necho \"$HOME\"\n");
    qputenv("DESKTOP_STARTUP_ID", "launcher_TIME1234");
    qputenv("XDG_ACTIVATION_TOKEN", "token-for-the-bar");
    EXPECT_EQ(Host(QStringLiteral("home/Documents")), Chosen(QStringLiteral("prefix")));
    QFile file(seen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray environment = file.readAll();
    // Guards the two checks after it: an empty dump would hold no tokens either and let them pass
    // for nothing.
    EXPECT_TRUE(environment.contains("HOME")) << environment.constData();
    EXPECT_FALSE(environment.contains("DESKTOP_STARTUP_ID")) << environment.constData();
    EXPECT_FALSE(environment.contains("XDG_ACTIVATION_TOKEN")) << environment.constData();
}

// What c:\my documents is in a prefix the file system makes, and in one made before.
TEST_F(DocumentsFolderTest, ANewPrefixLinksMyDocumentsAndAnOldOneKeepsItsFolder) {
    {
        // The braces end this DosFs before the prefix is looked at and removed through the host's
        // own calls.
        DosFs fs(Path(QStringLiteral("linked")), AttributeStore::Automatic, NewPrefixDocuments::LinkToUsersDocuments);
        ASSERT_TRUE(fs.writeFile(QStringLiteral("c:\\my documents\\report.txt"), "saved"));
    }
    EXPECT_EQ(Path(QStringLiteral("home/Documents")),
              QFileInfo(Path(QStringLiteral("linked/drive_c/my documents"))).symLinkTarget());
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("home/Documents/report.txt"))));
    // Removing the prefix leaves the documents.
    QDir(Path(QStringLiteral("linked"))).removeRecursively();
    // Removing the prefix must delete the link itself and not follow it into the user's folder.
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("home/Documents/report.txt"))));

    // A prefix made earlier with a folder of its own: the user's files stay where they are.
    { DosFs fs(Path(QStringLiteral("old"))); }
    EXPECT_FALSE(QFileInfo(Path(QStringLiteral("old/drive_c/my documents"))).isSymLink());
    // Takes dosdevices away but leaves drive_c with its real my documents folder, so the next
    // DosFs is asked to link where a folder already stands.
    QFile::remove(Path(QStringLiteral("old/dosdevices/c:")));
    QDir(Path(QStringLiteral("old/dosdevices"))).removeRecursively();
    { DosFs fs(Path(QStringLiteral("old")), AttributeStore::Automatic, NewPrefixDocuments::LinkToUsersDocuments); }
    // Both checks are needed, as isDir follows links and would also be true for a link to a
    // folder.
    EXPECT_FALSE(QFileInfo(Path(QStringLiteral("old/drive_c/my documents"))).isSymLink());
    EXPECT_TRUE(IsFolder(QStringLiteral("old/drive_c/my documents")));
}

}  // namespace
