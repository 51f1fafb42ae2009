/*
 * Installs onto a test file system, adds what a used launcher leaves behind, uninstalls and checks
 * what is gone, what stays and what the closing batch file says. The main distinction is between a
 * folder the installation created, which is emptied and removed by the batch file, and one that
 * existed, where the user's files must remain. The last test looks at the list of removable files
 * by itself.
 */
#include "setup/steps/install_steps.h"
#include "setup/steps/removal_list.h"
#include "setup/steps/uninstall_steps.h"
#include "tests/support/setup_disk.h"

#include <gtest/gtest.h>

namespace {

using platform::dosfs::Hidden;

const QString kLink = QStringLiteral("c:\\windows\\start menu\\programs\\startup\\velmos.lnk");

// Holds the file system and the link maker that Install and Uninstall share, so that a test sees
// the effect of one on the other.
class UninstallStepsTest : public ::testing::Test {
protected:
    UninstallStepsTest() { testing_support::PutDistributionDisk(prefix_, QStringLiteral("a:\\")); }

    void Install(const QString& installPath, const QString& setupFolder = QStringLiteral("a:\\")) {
        const setup::SetupLocation where = setup::LocateSetup(setupFolder);
        const setup::InstallTarget target = setup::TargetOf(installPath);
        setup::NotWritten notWritten;
        // A folder that exists is not created and so gets no marker, which later decides whether
        // the batch file removes it.
        if (!fs().isFolder(installPath))
            setup::CreateInstallFolder(fs(), where, target, notWritten);
        setup::InstallLauncherFiles(fs(), where, target,
                                    [this](platform::dosfs::DosFs& fs, const QString& folder, const QString& name,
                                           const QString& target, const QString& arguments) {
                                        return links_.make(fs, folder, name, target, arguments);
                                    },
                                    notWritten);
        // An installation with gaps would make the removal checks meaningless. The assertion
        // leaves this helper alone; the calling test goes on, marked as failed.
        ASSERT_TRUE(notWritten.empty()) << notWritten.paths().join(QLatin1Char(' ')).toStdString();
    }

    // What the launcher writes while it is used: settings and file shortcuts, one protected.
    void UseLauncher(const QString& installDir) {
        const auto in = [&](const char* name) { return platform::dosfs::JoinPath(installDir, QString::fromLatin1(name)); };
        for (const char* name : {"first.vlm", "docs.vlm", "wallpaper.vlm", "short.vlm"})
            prefix_.put(in(name), "value\r\n");
        // A file shortcut is a name without extension together with a companion of the same name
        // ending in .ex. The protected one has a .pas file as well.
        prefix_.put(in("paint"), "c:\\windows\r\n", Hidden);
        prefix_.put(in("paint.ex"), "c:\\windows\\paint.exe\r\n", Hidden);
        prefix_.put(in("paint.pas"), "$y$secret\r\n", Hidden);
        prefix_.put(in("notes"), "c:\\notes\r\n", Hidden);
        prefix_.put(in("notes.ex"), "c:\\notes\\todo.txt\r\n", Hidden);
    }

    setup::Uninstallation Uninstall(const QString& setupFolder = QStringLiteral("a:\\")) {
        const QString recorded = prefix_.bytes(setup::LocateSetup(setupFolder).SetupRoot + QStringLiteral("path.vlm"));
        // The first three characters of the recorded path are the drive root: "c:\velmos" gives
        // "c:\". An installation must have written the record before this is called.
        return setup::UninstallLauncher(fs(), setup::LocateSetup(setupFolder), recorded.left(3));
    }

    // Files and folders, hidden ones included.
    QStringList Everything(const QString& folder) {
        // Folders are asked for as well, so a subfolder left behind shows up in the comparison.
        // The entries for the folder itself and its parent are taken out below.
        QStringList names = fs().dirNames(platform::dosfs::JoinPath(folder, QStringLiteral("*.*")),
                                          platform::dosfs::Hidden | platform::dosfs::Directory);
        names.removeAll(QStringLiteral("."));
        names.removeAll(QStringLiteral(".."));
        return names;
    }

    platform::dosfs::DosFs& fs() { return prefix_.fs(); }

    testing_support::TestPrefix prefix_;
    testing_support::RecordingLinkMaker links_;
};

TEST_F(UninstallStepsTest, CreatedFolderIsEmptiedAndLeftToTheBatchFile) {
    Install(QStringLiteral("c:\\velmos"));
    UseLauncher(QStringLiteral("c:\\velmos"));
    prefix_.put(QStringLiteral("c:\\windows\\browsev.vlm"), "x\r\n");
    // Makes sure that the link was there, otherwise its absence after the removal would prove
    // nothing.
    ASSERT_TRUE(fs().exists(kLink));

    const setup::Uninstallation removal = Uninstall();

    EXPECT_EQ(QStringList(), Everything(QStringLiteral("c:\\velmos")));
    for (const char* gone : {"a:\\path.vlm", "c:\\path.vlm", "c:\\logo.ico", "c:\\windows\\browsev.vlm"})
        EXPECT_FALSE(fs().exists(QString::fromLatin1(gone))) << gone;
    EXPECT_FALSE(fs().exists(kLink));
    // The marker is not deleted but set from 1 to 0.
    EXPECT_EQ(QByteArray("0\r\n"), prefix_.bytes(QStringLiteral("a:\\check.vlm")));
    // The copy in the Windows system folder stays, unlike logo.ico in the root.
    EXPECT_TRUE(fs().exists(QStringLiteral("c:\\windows\\system\\velmorun.exe")));
    EXPECT_TRUE(removal.notWritten.empty());
    EXPECT_EQ(QStringLiteral("c:\\velmo.bat"), removal.batchFile);
    // The steps empty the folder, and the batch file then deletes setup.exe in it, removes the
    // folder and finally deletes itself.
    EXPECT_EQ(QByteArray("del c:\\velmos\\setup.exe\r\nrmdir c:\\velmos\r\n del c:\\velmo.bat\r\nexit\r\n"),
              prefix_.bytes(QStringLiteral("c:\\velmo.bat")));
    // The current folder must end up outside the folder that the batch file is to remove.
    EXPECT_EQ(QStringLiteral("c:\\"), fs().currentFolder());
}

TEST_F(UninstallStepsTest, ExistingFolderKeepsTheUsersFiles) {
    // Names that resemble the launcher's own but do not qualify: readme has no .ex companion,
    // prog.pas and prog.ex have no plain prog beside them, and setup.exe was not put there by the
    // installation.
    const QStringList own = {QStringLiteral("readme"), QStringLiteral("prog.pas"), QStringLiteral("prog.ex"),
                             QStringLiteral("setup.exe"), QStringLiteral("report.txt"), QStringLiteral("old.ex"),
                             QStringLiteral("tools")};
    // Written before Install, so that c:\work already exists and counts as the user's folder.
    for (const QString& name : own)
        prefix_.put(QStringLiteral("c:\\work\\") + name, "mine\r\n");
    prefix_.makeFolders(QStringLiteral("c:\\work\\sub"));
    Install(QStringLiteral("c:\\work"));
    UseLauncher(QStringLiteral("c:\\work"));

    Uninstall();

    QStringList expected = own;
    expected << QStringLiteral("sub");
    // The listing is expected in order of name without regard to case, so the added "sub" has to
    // be sorted into place.
    expected.sort(Qt::CaseInsensitive);
    EXPECT_EQ(expected, Everything(QStringLiteral("c:\\work")));
    EXPECT_FALSE(fs().exists(QStringLiteral("a:\\check.vlm")));
    // With no folder to remove and no setup copy to delete, the batch file only deletes itself.
    EXPECT_EQ(QByteArray(" del c:\\velmo.bat\r\nexit\r\n"), prefix_.bytes(QStringLiteral("c:\\velmo.bat")));
}

TEST_F(UninstallStepsTest, BatchLinesQuotePathsWithSpacesAndDeleteOnlyOurSetupCopy) {
    // create says whether the installation makes the folder. The batch text shows the effect:
    // rmdir appears in the two cases where it does, and paths with a space are quoted. The batch
    // file lies in the root of the install drive, so an installation on d: gives d:\velmo.bat.
    const struct {
        const char* installPath;
        bool create;
        const char* setupFolder;
        const char* batch;
    } cases[] = {
        {"c:\\my programs", true, "a:\\",
         "del \"c:\\my programs\\setup.exe\"\r\nrmdir \"c:\\my programs\"\r\n del c:\\velmo.bat\r\nexit\r\n"},
        {"d:\\velmo", true, "a:\\", "del d:\\velmo\\setup.exe\r\nrmdir d:\\velmo\r\n del d:\\velmo.bat\r\nexit\r\n"},
        // The running setup program in a folder of the user's: only its own copy goes.
        {"c:\\disk", false, "c:\\disk", "del c:\\disk\\setup.exe\r\n del c:\\velmo.bat\r\nexit\r\n"},
        {"c:\\", false, "a:\\", " del c:\\velmo.bat\r\nexit\r\n"},
    };
    for (const auto& c : cases) {
        // A file system for each case instead of the fixture's, so that markers and records of one
        // case cannot affect the next.
        testing_support::TestPrefix prefix;
        testing_support::PutDistributionDisk(prefix, QString::fromLatin1(c.setupFolder));
        const QString installPath = QString::fromLatin1(c.installPath);
        if (!c.create)
            prefix.makeFolders(installPath);
        const setup::SetupLocation where = setup::LocateSetup(QString::fromLatin1(c.setupFolder));
        const setup::InstallTarget target = setup::TargetOf(installPath);
        setup::NotWritten notWritten;
        if (c.create)
            setup::CreateInstallFolder(prefix.fs(), where, target, notWritten);
        // The link maker reports success without making a link, since only the batch file matters
        // here.
        setup::InstallLauncherFiles(prefix.fs(), where, target,
                                    [](platform::dosfs::DosFs&, const QString&, const QString&, const QString&,
                                       const QString&) { return true; },
                                    notWritten);

        // The root comes straight from the target, so the record need not be read back as
        // Uninstall does.
        const setup::Uninstallation removal = setup::UninstallLauncher(prefix.fs(), where, target.InstallRoot);
        EXPECT_EQ(QByteArray(c.batch), prefix.bytes(removal.batchFile)) << c.installPath;
    }
}

TEST_F(UninstallStepsTest, ProbeFolderHoldingAFileStays) {
    Install(QStringLiteral("c:\\velmos"));
    // A file the launcher does not know keeps its probe folder from being removed, while the
    // program files beside that folder still go.
    prefix_.put(QStringLiteral("c:\\velmos\\vmx\\left over"), "x");
    Uninstall();
    EXPECT_TRUE(fs().exists(QStringLiteral("c:\\velmos\\vmx\\left over")));
    EXPECT_FALSE(fs().exists(QStringLiteral("c:\\velmos\\velmos.exe")));
}

TEST(RemovalListTest, TakesDataFilesAndFileShortcutsWithTheirCompanions) {
    testing_support::TestPrefix prefix;
    // Files are matched without regard to case, so Paint, paint.EX and paint.pas belong together.
    // They are all hidden, so the list must find hidden files too.
    for (const char* name : {"Paint", "paint.EX", "paint.pas", "notes", "notes.ex", "readme", "prog.pas", "prog.ex",
                             "orphan.ex", "orphan.pas", "Dirname.VLM", "docs.vlm", "report.txt", "velmos.exe"})
        prefix.put(QStringLiteral("c:\\velmos\\") + QString::fromLatin1(name), "x\r\n", Hidden);
    // Holds the .vlm files, the plain names with an .ex companion, and those companions. readme
    // lacks a companion, and the prog and orphan files lack the plain name, so they stay out, as
    // do report.txt and velmos.exe. The order ignores case, and names keep the spelling they have
    // on disk.
    const QStringList expected = {QStringLiteral("Dirname.VLM"), QStringLiteral("docs.vlm"),  QStringLiteral("notes"),
                                  QStringLiteral("notes.ex"),    QStringLiteral("Paint"),     QStringLiteral("paint.EX"),
                                  QStringLiteral("paint.pas")};
    EXPECT_EQ(expected, setup::RemovalList(prefix.fs(), QStringLiteral("c:\\velmos")));
}

}  // namespace
