// The prefix with its drives, DOS paths, the current drive and folders, and host mapping.

#include "platform/dosfs/dosfs.h"
#include "tests/support/environment_value.h"
#include "tests/support/test_prefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace platform::dosfs;
using testing_support::EnvironmentValue;
using testing_support::TestPrefix;

// Gives the target exactly as stored in the link, unresolved, so a test can tell a relative target
// from an absolute one. readlink adds no closing zero, so the length comes from its result; a
// failed call gives a null array, which equals none of the expected targets.
QByteArray LinkText(const QString& path) {
    char buffer[4096];
    const ssize_t size = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    return size < 0 ? QByteArray() : QByteArray(buffer, size);
}

// The order of choice is VELMO_PREFIX as it stands, then XDG_DATA_HOME with velmo-strell added,
// then the home folder. Each case has its own block, so its EnvironmentValue objects are gone
// before the next case sets the same names.
TEST(Prefix, DefaultPrefixFollowsTheEnvironment) {
    {
        EnvironmentValue own("VELMO_PREFIX", "/srv/velmo");
        EnvironmentValue data("XDG_DATA_HOME", "/data");
        EXPECT_EQ(DosFs::defaultPrefix(), QStringLiteral("/srv/velmo"));
    }
    {
        EnvironmentValue own("VELMO_PREFIX", QByteArray());
        EnvironmentValue data("XDG_DATA_HOME", "/data");
        EXPECT_EQ(DosFs::defaultPrefix(), QStringLiteral("/data/velmo-strell"));
    }
    {
        EnvironmentValue own("VELMO_PREFIX", "");
        EnvironmentValue data("XDG_DATA_HOME", QByteArray());
        EXPECT_EQ(DosFs::defaultPrefix(), QDir::homePath() + QStringLiteral("/.local/share/velmo-strell"));
    }
}

// Neither "new" nor "prefix" exists beforehand, so the constructor has to make the parent folders
// as well.
TEST(Prefix, IsCreatedWithDefaultDrivesOnFirstUse) {
    QTemporaryDir dir;
    const QString prefix = dir.path() + QStringLiteral("/new/prefix");
    DosFs fs(prefix);

    // The target is relative to dosdevices, so c: still leads to the prefix's own drive_c after
    // the whole prefix is moved.
    EXPECT_EQ(LinkText(prefix + "/dosdevices/c:"), QByteArray("../drive_c"));
    EXPECT_EQ(LinkText(prefix + "/dosdevices/z:"), QByteArray("/"));
    EXPECT_EQ(fs.drives(), (QList<QChar>{'c', 'z'}));
    for (const char* folder : {"c:\\windows\\system", "c:\\windows\\start menu\\programs\\startup", "c:\\my documents"})
        EXPECT_TRUE(fs.isFolder(QString::fromUtf8(folder))) << folder;
    // Compared in canonical form, because the temporary folder may itself be reached through a
    // symlink.
    EXPECT_EQ(fs.driveHostFolder('c'), QFileInfo(prefix + "/drive_c").canonicalFilePath());
    EXPECT_EQ(fs.currentDrive(), QChar('c'));
    EXPECT_EQ(fs.currentFolder(), QStringLiteral("c:\\"));
    EXPECT_EQ(fs.currentFolderOf('z'), QStringLiteral("z:\\"));
}

// The first DosFs is gone before the second opens the prefix, so the mapping can only come from
// the disk. Setting up the default drives again must not put c: back on drive_c.
TEST(Prefix, KeepsTheDrivesOfAnExistingPrefix) {
    QTemporaryDir dir;
    const QString prefix = dir.path() + QStringLiteral("/prefix");
    QDir().mkpath(dir.path() + "/elsewhere");
    {
        DosFs fs(prefix);
        ASSERT_TRUE(fs.mapDrive('C', dir.path() + "/elsewhere"));
    }
    DosFs again(prefix);
    EXPECT_EQ(again.driveHostFolder('c'), QFileInfo(dir.path() + "/elsewhere").canonicalFilePath());
    EXPECT_EQ(again.drives(), (QList<QChar>{'c', 'z'}));
}

// A drive is unknown (q:), known but not ready (e:, whose host folder is missing) or ready (a:).
// The calls below must fail on e: without touching the host or the current drive.
TEST(Drives, NotReadyDriveIsKnownButRefusesEverything) {
    TestPrefix p;
    DosFs& fs = p.fs();
    EXPECT_TRUE(fs.driveExists('e'));
    EXPECT_FALSE(fs.driveReady('e'));
    EXPECT_TRUE(fs.driveReady('a'));
    EXPECT_FALSE(fs.driveExists('q'));
    EXPECT_EQ(DosFs::notReadyText(), QStringLiteral("Device unavailable"));

    // Callers check readiness; the mapped path is still given.
    EXPECT_EQ(fs.toHost("e:\\velmos\\top.txt"), QFileInfo(p.prefixFolder()).path() + "/missing_drive_e/velmos/top.txt");
    // An unknown drive has no host folder to build on, so the path is empty, while e: above still
    // maps.
    EXPECT_TRUE(fs.toHost("q:\\top.txt").isEmpty());

    EXPECT_FALSE(fs.setCurrentDrive('e'));
    EXPECT_FALSE(fs.changeFolder("e:\\"));
    EXPECT_FALSE(fs.exists("e:\\"));
    EXPECT_FALSE(fs.writeFile("e:\\top.txt", "x"));
    EXPECT_FALSE(fs.makeFolder("e:\\velmos"));
    EXPECT_FALSE(fs.readFile("e:\\top.txt").has_value());
    EXPECT_FALSE(fs.copyFile("e:\\top.txt", "c:\\top.txt"));
    EXPECT_TRUE(fs.dirNames("e:\\", Directory | Hidden).isEmpty());
    EXPECT_TRUE(fs.fileList("e:\\", "*.*", true).isEmpty());
    // Writing a file or making a folder on e: must not create the missing host folder on the way,
    // or the drive would suddenly become ready.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(p.prefixFolder()).path() + "/missing_drive_e"));
    EXPECT_EQ(fs.currentDrive(), QChar('c'));
}

// A drive is a link in dosdevices, and d: already has one in the test prefix, so the first call
// replaces it. Two drives may then share one host folder.
TEST(Drives, MapDriveReplacesOnlyALink) {
    TestPrefix p;
    DosFs& fs = p.fs();
    ASSERT_TRUE(fs.mapDrive('d', p.hostOf('a')));
    EXPECT_EQ(p.hostOf('d'), p.hostOf('a'));
    EXPECT_FALSE(fs.mapDrive('1', p.hostOf('a')));
    // A real folder in the link's place may hold data, so mapDrive has to refuse and leave it
    // there instead of clearing the way.
    QDir().mkpath(p.prefixFolder() + "/dosdevices/m:");  // somebody's real folder
    EXPECT_FALSE(fs.mapDrive('m', p.hostOf('a')));
    EXPECT_TRUE(QFileInfo(p.prefixFolder() + "/dosdevices/m:").isDir());
}

TEST(Paths, AbsoluteFoldsEveryForm) {
    TestPrefix p;
    DosFs& fs = p.fs();
    p.makeFolders("c:\\velmos");
    p.makeFolders("d:\\data");
    ASSERT_TRUE(fs.changeFolder("c:\\velmos"));
    // This sets d:'s own folder but leaves c: current, which is why "a\b" below resolves under
    // c:\velmos while "d:x" goes to d:\data\x.
    ASSERT_TRUE(fs.changeFolder("d:\\data"));
    const struct {
        const char* given;
        const char* full;
    } cases[] = {
        {"C:\\A\\B", "c:\\A\\B"},
        {"c:/a/b", "c:\\a\\b"},
        {"a\\b", "c:\\velmos\\a\\b"},
        {"\\a", "c:\\a"},
        {"d:x", "d:\\data\\x"},
        {"d:", "d:\\data"},
        {"D:\\", "d:\\"},
        {"..\\..\\..", "c:\\"},
        {"c:\\..", "c:\\"},
        {"c:\\a\\.\\b\\..\\c\\", "c:\\a\\c"},
        {".", "c:\\velmos"},
        {"", "c:\\velmos"},
        {"c:\\\\a\\\\\\b", "c:\\a\\b"},
        {"e:\\x", "e:\\x"},
        {"a:", "a:\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fs.absolute(QString::fromUtf8(c.given)), QString::fromUtf8(c.full)) << c.given;
}

// The steps build on one another: each change starts from the folders left by the ones before, so
// their order matters.
TEST(Paths, OneCurrentFolderPerDrive) {
    TestPrefix p;
    DosFs& fs = p.fs();
    p.makeFolders("c:\\velmos");
    p.makeFolders("d:\\data\\sub");
    p.put("d:\\data\\file.txt", "x");

    EXPECT_TRUE(fs.changeFolder("d:\\data"));
    EXPECT_EQ(fs.currentDrive(), QChar('c'));  // ChDir leaves the drive alone
    EXPECT_EQ(fs.currentFolderOf('d'), QStringLiteral("d:\\data"));
    EXPECT_EQ(fs.currentFolder(), QStringLiteral("c:\\"));

    EXPECT_TRUE(fs.changeFolder("velmos"));
    EXPECT_EQ(fs.currentFolder(), QStringLiteral("c:\\velmos"));
    // A drive letter without a backslash is relative to that drive's folder: d:\data plus sub
    // gives d:\data\sub, although c: is current.
    EXPECT_TRUE(fs.changeFolder("d:sub"));
    EXPECT_EQ(fs.currentFolderOf('d'), QStringLiteral("d:\\data\\sub"));

    // A missing folder and a plain file are both refused, and a refusal leaves the drive's earlier
    // folder in place.
    EXPECT_FALSE(fs.changeFolder("d:\\missing"));
    EXPECT_FALSE(fs.changeFolder("d:\\data\\file.txt"));
    EXPECT_EQ(fs.currentFolderOf('d'), QStringLiteral("d:\\data\\sub"));

    EXPECT_TRUE(fs.setCurrentDrive('D'));
    EXPECT_EQ(fs.currentFolder(), QStringLiteral("d:\\data\\sub"));
    EXPECT_EQ(fs.absolute("..\\file.txt"), QStringLiteral("d:\\data\\file.txt"));
    EXPECT_TRUE(fs.isFile("..\\file.txt"));
    EXPECT_EQ(fs.absolute("\\x"), QStringLiteral("d:\\x"));
    EXPECT_FALSE(fs.setCurrentDrive('q'));
    EXPECT_EQ(fs.currentDrive(), QChar('d'));
}

// Components are looked up one at a time on the host. In velmos\New\File.Txt the first is found as
// Velmos and takes the spelling on disk, while the other two are missing and stay as given.
TEST(Paths, NamesMatchWithoutRegardToCase) {
    TestPrefix p;
    DosFs& fs = p.fs();
    p.put("c:\\Velmos\\DirName.VLM", "db");
    const QString host = p.hostOf('c') + "/Velmos/DirName.VLM";
    EXPECT_EQ(fs.toHost("C:\\VELMOS\\dirname.vlm"), host);
    EXPECT_EQ(fs.readFile("c:\\velmos\\DIRNAME.vlm").value_or(QByteArray()), QByteArray("db"));
    EXPECT_TRUE(fs.isFile("c:\\VELMOS\\dirname.VLM"));
    // Missing components keep the case given.
    EXPECT_EQ(fs.toHost("c:\\velmos\\New\\File.Txt"), p.hostOf('c') + "/Velmos/New/File.Txt");
    // A created name keeps its case.
    EXPECT_TRUE(fs.writeFile("c:\\VELMOS\\Top.TXT", "1"));
    // Checked through Qt instead of DosFs, whose lookup would accept the name in another case too.
    EXPECT_TRUE(QFileInfo::exists(p.hostOf('c') + "/Velmos/Top.TXT"));
}

TEST(Paths, ExactMatchIsPreferred) {
    TestPrefix p;
    DosFs& fs = p.fs();
    // Both files are made directly on the host, since a DosFs path for the second could resolve to
    // the first. Each holds its own name, so the reads below show which one was opened.
    for (const char* name : {"abc", "ABC"}) {
        QFile f(p.hostOf('c') + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name);
    }
    EXPECT_EQ(fs.readFile("c:\\abc").value_or(QByteArray()), QByteArray("abc"));
    EXPECT_EQ(fs.readFile("c:\\ABC").value_or(QByteArray()), QByteArray("ABC"));
    // No exact match: always the same one of the two.
    EXPECT_EQ(fs.toHost("c:\\Abc"), fs.toHost("c:\\aBC"));
}

// The drive folders are nested: v: lies inside c:, and c: inside z:, which is the host's root.
// Several drives therefore fit one host path, and the deepest folder has to win.
TEST(Paths, ToDosTakesTheLongestDriveFolder) {
    TestPrefix p;
    DosFs& fs = p.fs();
    p.makeFolders("c:\\velmos\\data");
    const QString cHost = p.hostOf('c');
    ASSERT_TRUE(fs.mapDrive('v', cHost + "/velmos"));
    ASSERT_TRUE(fs.mapDrive('z', "/"));

    EXPECT_EQ(fs.toDos(cHost + "/velmos/data/x.txt"), std::optional<QString>("v:\\data\\x.txt"));
    EXPECT_EQ(fs.toDos(cHost + "/velmos"), std::optional<QString>("v:\\"));
    EXPECT_EQ(fs.toDos(cHost + "/windows/system"), std::optional<QString>("c:\\windows\\system"));
    // velmosx starts with the same letters as v:'s folder, so a match must end at a whole path
    // component and not just at a common beginning.
    EXPECT_EQ(fs.toDos(cHost + "/velmosx"), std::optional<QString>("c:\\velmosx"));  // not inside v:
    EXPECT_EQ(fs.toDos(QStringLiteral("/etc")), std::optional<QString>("z:\\etc"));
    // The not-ready drive e: takes nothing.
    EXPECT_EQ(fs.toDos(QFileInfo(p.prefixFolder()).path() + "/missing_drive_e/x").value_or(QString()).left(3), "z:\\");
}

// top.txt does not exist, so the existing part of the path has to be resolved through the link and
// the rest appended to it.
TEST(Paths, ToDosSeesThroughSymlinks) {
    TestPrefix p;
    DosFs& fs = p.fs();
    p.makeFolders("a:\\velmos");
    QTemporaryDir links;
    const QString alias = links.path() + "/alias";
    ASSERT_TRUE(QFile::link(p.hostOf('a'), alias));
    EXPECT_EQ(fs.toDos(alias + "/velmos/top.txt"), std::optional<QString>("a:\\velmos\\top.txt"));
    // A drive mapped through a link maps back as well.
    ASSERT_TRUE(fs.mapDrive('d', alias + "/velmos"));
    // d: resolves to the velmos folder inside a:, which is deeper than a: itself, so d: now wins
    // for the same host file.
    EXPECT_EQ(fs.toDos(p.hostOf('a') + "/velmos/top.txt"), std::optional<QString>("d:\\top.txt"));
}

TEST(Paths, ToDosWithoutADrive) {
    QTemporaryDir dir;
    DosFs fs(dir.path() + "/prefix");
    // Removed after the constructor has run, because the constructor puts z: into a new prefix.
    // Only c: is left then, and its folder does not contain /etc.
    ASSERT_TRUE(QFile::remove(dir.path() + "/prefix/dosdevices/z:"));
    EXPECT_FALSE(fs.toDos(QStringLiteral("/etc")).has_value());
    EXPECT_FALSE(fs.toDos(QString()).has_value());
}

}  // namespace
