#include "launcher/starter/documents_folder.h"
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

using launcher::starter::InstallFolder;
using launcher::starter::PrepareInstallFolder;

// Every file the build ships, with whether an upgrade replaces it in the install folder.
const struct {
    const char* name;
    bool program;
} Shipped[] = {
    {"velmos.exe", true},  {"velmorun.exe", true}, {"setup.exe", true},   {"help.txt", true},
    {"license.txt", true}, {"logo.ico", true},     {"vname.vlm", true},   {"top.txt", false},
    {"left.txt", false},   {"dirname.vlm", false}, {"webname.vlm", false},
};

class InstallFolderTest : public ::testing::Test {
protected:
    QString path(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }
    std::string host(const QString& relative) const { return QFile::encodeName(path(relative)).toStdString(); }
    void write(const QString& relative, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray read(const QString& relative) const {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A distribution folder of the given version: each file holds its name and the version.
    void ship(const QString& version) {
        for (const auto& f : Shipped)
            write(QStringLiteral("dist/") + QLatin1String(f.name), QByteArray(f.name) + ' ' + version.toLatin1());
        QFile::setPermissions(path(QStringLiteral("dist/velmos.exe")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    InstallFolder prepare(const QString& documents = {}) {
        return PrepareInstallFolder(host(QStringLiteral("prefix")), host(QStringLiteral("dist")),
                                    documents.isEmpty() ? std::string() : host(documents));
    }
    QTemporaryDir dir_;
};

TEST_F(InstallFolderTest, ANewPrefixGetsTheShippedFilesAndTheUsersDocuments) {
    ship(QStringLiteral("1"));
    write(QStringLiteral("home/Documents/letter.doc"), "dear");
    const InstallFolder install = prepare(QStringLiteral("home/Documents"));
    ASSERT_EQ("", install.problem);
    EXPECT_EQ(host(QStringLiteral("prefix/drive_c/velmos")), install.path);
    for (const auto& f : Shipped)
        EXPECT_EQ(QByteArray(f.name) + " 1", read(QStringLiteral("prefix/drive_c/velmos/") + QLatin1String(f.name)))
            << f.name;
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("prefix/drive_c/velmos/velmos.exe"))).isExecutable());
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("prefix/drive_c/velmos/vmx"))).isDir());
    EXPECT_TRUE(QDir(path(QStringLiteral("prefix/drive_c/velmos"))).entryList({QStringLiteral("*.new-*")}).isEmpty());

    // The launcher makes the rest of the prefix at its start; the documents are on c:.
    platform::dosfs::DosFs fs(path(QStringLiteral("prefix")));
    EXPECT_EQ(QByteArray("dear"), fs.readFile(QStringLiteral("c:\\my documents\\letter.doc")).value_or(QByteArray()));
    EXPECT_TRUE(fs.isFolder(QStringLiteral("c:\\windows\\system")));
    EXPECT_EQ(path(QStringLiteral("home/Documents")),
              QFileInfo(path(QStringLiteral("prefix/drive_c/my documents"))).symLinkTarget());
}

TEST_F(InstallFolderTest, AnUpgradeReplacesTheProgramsOwnFilesAndKeepsTheUsers) {
    ship(QStringLiteral("1"));
    ASSERT_EQ("", prepare().problem);
    const platform::dosfs::DosFs firstStart(path(QStringLiteral("prefix")));  // the launcher makes the drives
    // The user's records, and files of theirs the distribution does not ship.
    for (const auto& f : Shipped)
        write(QStringLiteral("prefix/drive_c/velmos/") + QLatin1String(f.name), "edited");
    write(QStringLiteral("prefix/drive_c/velmos/word"), "c:\\office\r\n");
    write(QStringLiteral("prefix/drive_c/velmos/word.pas"), "$y$secret\r\n");
    write(QStringLiteral("prefix/drive_c/velmos/docs.vlm"), "c:\\work\r\n");
    // A launcher still running from the old file goes on reading it whole.
    const int running = ::open(host(QStringLiteral("prefix/drive_c/velmos/velmos.exe")).c_str(), O_RDONLY);

    ship(QStringLiteral("2"));
    ASSERT_EQ("", prepare(QStringLiteral("home")).problem);
    for (const auto& f : Shipped) {
        const QByteArray expected = f.program ? QByteArray(f.name) + " 2" : QByteArray("edited");
        EXPECT_EQ(expected, read(QStringLiteral("prefix/drive_c/velmos/") + QLatin1String(f.name))) << f.name;
        EXPECT_EQ(f.program, launcher::starter::IsProgramFile(f.name)) << f.name;
    }
    EXPECT_EQ(QByteArray("c:\\office\r\n"), read(QStringLiteral("prefix/drive_c/velmos/word")));
    EXPECT_EQ(QByteArray("$y$secret\r\n"), read(QStringLiteral("prefix/drive_c/velmos/word.pas")));
    EXPECT_EQ(QByteArray("c:\\work\r\n"), read(QStringLiteral("prefix/drive_c/velmos/docs.vlm")));
    char old[6] = {};
    EXPECT_EQ(6, ::read(running, old, sizeof old));
    EXPECT_EQ("edited", std::string(old, sizeof old));
    ::close(running);
    // An existing prefix keeps its documents folder.
    EXPECT_FALSE(QFileInfo(path(QStringLiteral("prefix/drive_c/my documents"))).isSymLink());
    EXPECT_FALSE(launcher::starter::IsProgramFile("unknown.vlm"));
}

TEST_F(InstallFolderTest, AnUpToDateFileIsLeftAsItIs) {
    ship(QStringLiteral("1"));
    ASSERT_EQ("", prepare().problem);
    struct stat before {}, after {};
    ASSERT_EQ(0, ::stat(host(QStringLiteral("prefix/drive_c/velmos/velmos.exe")).c_str(), &before));
    ASSERT_EQ("", prepare().problem);
    ASSERT_EQ(0, ::stat(host(QStringLiteral("prefix/drive_c/velmos/velmos.exe")).c_str(), &after));
    EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(InstallFolderTest, ADriveCThatIsNotReadyIsSaidAndNothingIsWritten) {
    ship(QStringLiteral("1"));
    QDir().mkpath(path(QStringLiteral("prefix/dosdevices")));
    ASSERT_EQ(0, ::symlink("../gone", host(QStringLiteral("prefix/dosdevices/c:")).c_str()));
    const InstallFolder install = prepare();
    EXPECT_EQ("", install.path);
    EXPECT_EQ("drive c: of " + host(QStringLiteral("prefix")) + " is not ready", install.problem);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("gone"))));
}

// The documents folder a new prefix links to, from xdg-user-dir's answer and ~/Documents.
class DocumentsFolderTest : public InstallFolderTest {
protected:
    void SetUp() override {
        home_ = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(path(QStringLiteral("home"))));
        QDir().mkpath(path(QStringLiteral("home")));
    }
    void TearDown() override {
        qputenv("HOME", home_);
        QFile::remove(userDirs());
    }
    static QString userDirs() { return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"); }
    void xdgDocuments(const QByteArray& line) {
        QFile file(userDirs());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("XDG_DOCUMENTS_DIR=\"" + line + "\"\n");
    }
    std::string linked(const QString& prefix) { return launcher::starter::DocumentsFolderToLink(host(prefix)); }
    QByteArray home_;
};

TEST_F(DocumentsFolderTest, TheUsersDocumentsFolderUnlessItIsHomeOrHoldsThePrefix) {
    QFile::remove(userDirs());
    EXPECT_EQ("", linked(QStringLiteral("home/.local/share/velmo-strell")));  // no Documents: none
    QDir().mkpath(path(QStringLiteral("home/Documents")));
    EXPECT_EQ(host(QStringLiteral("home/Documents")), linked(QStringLiteral("home/.local/share/velmo-strell")));

    QDir().mkpath(path(QStringLiteral("home/Papers")));
    xdgDocuments("$HOME/Papers");
    EXPECT_EQ(host(QStringLiteral("home/Papers")), linked(QStringLiteral("home/.local/share/velmo-strell")));
    // A prefix inside the documents folder: the walk of the documents would enter it.
    EXPECT_EQ(host(QStringLiteral("home/Documents")), linked(QStringLiteral("home/Papers/velmo")));
    // "Not set" is the home folder itself; then ~/Documents.
    xdgDocuments("$HOME/");
    EXPECT_EQ(host(QStringLiteral("home/Documents")), linked(QStringLiteral("elsewhere/prefix")));
    xdgDocuments("$HOME/Missing");
    EXPECT_EQ(host(QStringLiteral("home/Documents")), linked(QStringLiteral("elsewhere/prefix")));
    EXPECT_EQ("", linked(QStringLiteral("home/Documents/velmo")));
}

}  // namespace
