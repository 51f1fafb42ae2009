/*
 * Runs PrepareInstallFolder on real files below a temporary folder of the test's own. Ship fills
 * dist, Prepare brings prefix up to date from it, and the checks then read prefix/drive_c/velmos
 * on the host or through DosFs. Ship has to come before Prepare, and a second Ship and Prepare on
 * the same prefix plays an upgrade. The cases cover a new prefix, an upgrade over edited files, a
 * repeat with nothing new, and a drive c: that leads nowhere.
 */
#include "launcher/starter/install_folder.h"
#include "launcher/starter/program_files.h"
#include "platform/dosfs/dosfs.h"
#include "tests/support/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using launcher::starter::PreparedInstallFolder;
using launcher::starter::PrepareInstallFolder;

// Every file the build ships, with whether an upgrade replaces it in the install folder.
const struct {
    const char* name;
    // Also the answer IsProgramFile has to give for the name, so a file added here needs both to
    // agree.
    bool program;
} Shipped[] = {
    {"velmos.exe", true},  {"velmorun.exe", true}, {"setup.exe", true},   {"help.txt", true},
    {"license.txt", true}, {"logo.ico", true},     {"vname.vlm", true},   {"top.txt", false},
    {"left.txt", false},   {"dirname.vlm", false}, {"webname.vlm", false},
};

class InstallFolderTest : public ::testing::Test {
protected:
    QString Path(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }
    // The same path in the file system's encoding, for the POSIX calls and the std::string
    // parameters.
    std::string Host(const QString& relative) const { return QFile::encodeName(Path(relative)).toStdString(); }
    // Makes the parent folders first and replaces earlier content. A failed ASSERT leaves only
    // this helper, so the calling test goes on.
    void Write(const QString& relative, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(Path(relative)).path());
        QFile file(Path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // A file that is missing or cannot be opened reads as empty, the same as an empty one.
    QByteArray Read(const QString& relative) const {
        QFile file(Path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A distribution folder of the given version: each file holds its name and the version.
    void Ship(const QString& version) {
        for (const auto& f : Shipped)
            Write(QStringLiteral("dist/") + QLatin1String(f.name), QByteArray(f.name) + ' ' + version.toLatin1());
        // QFile creates files without the execute bit, so it is set here for the test that expects
        // the installed velmos.exe to be executable.
        QFile::setPermissions(Path(QStringLiteral("dist/velmos.exe")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // No documents folder is passed on as an empty string. Host of an empty path would give the
    // temporary folder itself followed by a slash.
    PreparedInstallFolder Prepare(const QString& documents = {}) {
        return PrepareInstallFolder(Host(QStringLiteral("prefix")), Host(QStringLiteral("dist")),
                                    documents.isEmpty() ? std::string() : Host(documents));
    }
    QTemporaryDir dir_;
};

TEST_F(InstallFolderTest, ANewPrefixGetsTheShippedFilesAndTheUsersDocuments) {
    Ship(QStringLiteral("1"));
    Write(QStringLiteral("home/Documents/letter.doc"), "dear");
    const PreparedInstallFolder install = Prepare(QStringLiteral("home/Documents"));
    ASSERT_EQ("", install.problem);
    EXPECT_EQ(Host(QStringLiteral("prefix/drive_c/velmos")), install.path);
    for (const auto& f : Shipped)
        EXPECT_EQ(QByteArray(f.name) + " 1", Read(QStringLiteral("prefix/drive_c/velmos/") + QLatin1String(f.name)))
            << f.name;
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("prefix/drive_c/velmos/velmos.exe"))).isExecutable());
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("prefix/drive_c/velmos/vmx"))).isDir());
    EXPECT_TRUE(QDir(Path(QStringLiteral("prefix/drive_c/velmos"))).entryList({QStringLiteral("*.new-*")}).isEmpty());

    // The launcher makes the rest of the prefix at its start; the documents are on c:.
    platform::dosfs::DosFs fs(Path(QStringLiteral("prefix")));
    // A missing letter becomes an empty array and fails the comparison, instead of an empty
    // optional being read.
    EXPECT_EQ(QByteArray("dear"), fs.readFile(QStringLiteral("c:\\my documents\\letter.doc")).value_or(QByteArray()));
    EXPECT_TRUE(fs.isFolder(QStringLiteral("c:\\windows\\system")));
    // The folder on c: is a link to the user's own, so the letter is reached in place and not as a
    // copy.
    EXPECT_EQ(Path(QStringLiteral("home/Documents")),
              QFileInfo(Path(QStringLiteral("prefix/drive_c/my documents"))).symLinkTarget());
}

TEST_F(InstallFolderTest, AnUpgradeReplacesTheProgramsOwnFilesAndKeepsTheUsers) {
    Ship(QStringLiteral("1"));
    ASSERT_EQ("", Prepare().problem);
    const platform::dosfs::DosFs firstStart(Path(QStringLiteral("prefix")));  // the launcher makes the drives
    // The user's records, and files of theirs the distribution does not ship.
    for (const auto& f : Shipped)
        Write(QStringLiteral("prefix/drive_c/velmos/") + QLatin1String(f.name), "edited");
    Write(QStringLiteral("prefix/drive_c/velmos/word"), "c:\\office\r\n");
    Write(QStringLiteral("prefix/drive_c/velmos/word.pas"), "$y$secret\r\n");
    Write(QStringLiteral("prefix/drive_c/velmos/docs.vlm"), "c:\\work\r\n");
    // A launcher still running from the old file goes on reading it whole.
    const int running = ::open(Host(QStringLiteral("prefix/drive_c/velmos/velmos.exe")).c_str(), O_RDONLY);

    // The descriptor above was opened while velmos.exe held "edited", so it stays with that file
    // even when another takes over the name.
    Ship(QStringLiteral("2"));
    ASSERT_EQ("", Prepare(QStringLiteral("home")).problem);
    for (const auto& f : Shipped) {
        // After the upgrade velmos.exe holds "velmos.exe 2", while top.txt still holds "edited".
        const QByteArray expected = f.program ? QByteArray(f.name) + " 2" : QByteArray("edited");
        EXPECT_EQ(expected, Read(QStringLiteral("prefix/drive_c/velmos/") + QLatin1String(f.name))) << f.name;
        EXPECT_EQ(f.program, launcher::starter::IsProgramFile(f.name)) << f.name;
    }
    EXPECT_EQ(QByteArray("c:\\office\r\n"), Read(QStringLiteral("prefix/drive_c/velmos/word")));
    EXPECT_EQ(QByteArray("$y$secret\r\n"), Read(QStringLiteral("prefix/drive_c/velmos/word.pas")));
    EXPECT_EQ(QByteArray("c:\\work\r\n"), Read(QStringLiteral("prefix/drive_c/velmos/docs.vlm")));
    // Exactly the length of "edited", with no terminator. Writing version 2 into the old file
    // would also give six bytes, "velmos", so the text has to be compared as well as the count.
    char old[6] = {};
    EXPECT_EQ(6, ::read(running, old, sizeof old));
    EXPECT_EQ("edited", std::string(old, sizeof old));
    ::close(running);
    // An existing prefix keeps its documents folder.
    EXPECT_FALSE(QFileInfo(Path(QStringLiteral("prefix/drive_c/my documents"))).isSymLink());
    // The ending does not decide: vname.vlm is a program file and dirname.vlm is not, and a name
    // outside the list counts as the user's.
    EXPECT_FALSE(launcher::starter::IsProgramFile("unknown.vlm"));
}

TEST_F(InstallFolderTest, AnUpToDateFileIsLeftAsItIs) {
    Ship(QStringLiteral("1"));
    ASSERT_EQ("", Prepare().problem);
    struct stat before {}, after {};
    ASSERT_EQ(0, ::stat(Host(QStringLiteral("prefix/drive_c/velmos/velmos.exe")).c_str(), &before));
    ASSERT_EQ("", Prepare().problem);
    ASSERT_EQ(0, ::stat(Host(QStringLiteral("prefix/drive_c/velmos/velmos.exe")).c_str(), &after));
    // The content would be equal either way; the inode shows that no new file was put in the old
    // one's place.
    EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(InstallFolderTest, ADriveCThatIsNotReadyIsSaidAndNothingIsWritten) {
    Ship(QStringLiteral("1"));
    QDir().mkpath(Path(QStringLiteral("prefix/dosdevices")));
    // The link exists but its target does not, so c: is present in dosdevices and still cannot be
    // used.
    ASSERT_EQ(0, ::symlink("../gone", Host(QStringLiteral("prefix/dosdevices/c:")).c_str()));
    const PreparedInstallFolder install = Prepare();
    EXPECT_EQ("", install.path);
    EXPECT_EQ("drive c: of " + Host(QStringLiteral("prefix")) + " is not ready", install.problem);
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("gone"))));
}

}  // namespace
