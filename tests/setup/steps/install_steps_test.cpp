/*
 * Runs the installation steps on a test file system and compares the files, attributes and
 * recorded link calls they leave behind. The fixture puts a distribution disk in a: and its
 * Install helper calls the steps in order: locate the setup, work out the target, enter the source
 * folder, create the folder if it is missing, then write the files. The later tests cover the
 * parts the steps rest on: reading the recorded path, splitting paths into root and prefix, and
 * refusing unsuitable install paths.
 */
#include "setup/steps/install_path_check.h"
#include "setup/steps/install_steps.h"
#include "setup/steps/setup_start.h"
#include "tests/support/setup_disk.h"

#include <gtest/gtest.h>

namespace {

using platform::dosfs::Hidden;
using platform::dosfs::Normal;
using setup::InstallPathProblem;
using testing_support::DistributionBytes;
using testing_support::LinkCall;

class InstallStepsTest : public ::testing::Test {
protected:
    // Each test gets a new fixture object, so it starts from a full disk and nothing an earlier
    // test wrote or removed is left.
    InstallStepsTest() { testing_support::PutDistributionDisk(prefix_, QStringLiteral("a:\\")); }

    // The steps the Installation window runs after its questions, each answered Yes.
    setup::NotWritten Install(const QString& installPath, const QString& setupFolder = QStringLiteral("a:\\")) {
        const setup::SetupLocation where = setup::LocateSetup(setupFolder);
        const setup::InstallTarget target = setup::TargetOf(installPath);
        setup::NotWritten notWritten;
        setup::EnterSourceFolder(fs(), where);
        // Creating the folder is also what leaves the marker check.vlm on the setup disk, so the
        // call is left out for a folder that is already there.
        if (!fs().isFolder(installPath))
            setup::CreateInstallFolder(fs(), where, target, notWritten);
        setup::InstallLauncherFiles(fs(), where, target, LinkMaker(), notWritten);
        // Failures are collected here instead of ending the run, so a test can check both the list
        // and what was still written.
        return notWritten;
    }

    setup::CreateShellLink LinkMaker() {
        // Captures the fixture and passes each call to links_, where a test can read the arguments
        // or have the call report failure.
        return [this](platform::dosfs::DosFs& fs, const QString& folder, const QString& name, const QString& target,
                      const QString& arguments) { return links_.make(fs, folder, name, target, arguments); };
    }

    // Takes the folder with its closing backslash and the drive root separately, because not
    // everything goes to the install folder: logo.ico belongs in the root and velmorun.exe in the
    // Windows system folder. license.txt and setup.exe must not be copied.
    void ExpectShippedFilesIn(const QString& prefix, const QString& root) {
        for (const char* name : {"velmos.exe", "help.txt", "top.txt", "left.txt", "vname.vlm", "dirname.vlm", "webname.vlm"})
            EXPECT_EQ(DistributionBytes(QString::fromLatin1(name)), prefix_.bytes(prefix + QString::fromLatin1(name))) << name;
        EXPECT_EQ(DistributionBytes(QStringLiteral("logo.ico")), prefix_.bytes(root + QStringLiteral("logo.ico")));
        EXPECT_EQ(DistributionBytes(QStringLiteral("velmorun.exe")), prefix_.bytes(QStringLiteral("c:\\windows\\system\\velmorun.exe")));
        EXPECT_FALSE(fs().exists(prefix + QStringLiteral("license.txt")));
        EXPECT_FALSE(fs().exists(prefix + QStringLiteral("setup.exe")));
    }

    void ExpectRecords(const QString& installPath, const QString& installRoot) {
        // The install path is recorded twice, on the setup disk and in the root of the target
        // drive, as one line ended by CR LF.
        for (const QString& record : {QStringLiteral("a:\\path.vlm"), installRoot + QStringLiteral("path.vlm")}) {
            EXPECT_EQ(installPath.toLatin1() + "\r\n", prefix_.bytes(record)) << record.toStdString();
            // Compares the whole attribute value, so the records must be hidden and carry no other
            // attribute.
            EXPECT_EQ(unsigned(Hidden), prefix_.attributes(record)) << record.toStdString();
        }
    }

    platform::dosfs::DosFs& fs() { return prefix_.fs(); }

    testing_support::TestPrefix prefix_;
    testing_support::RecordingLinkMaker links_;
};

TEST_F(InstallStepsTest, NewFolderGetsMarkerRecordsLinkFilesAndProbeFolder) {
    const setup::NotWritten notWritten = Install(QStringLiteral("c:\\velmos"));

    EXPECT_TRUE(notWritten.empty()) << notWritten.paths().join(QLatin1Char(' ')).toStdString();
    // The marker says that the installation made the folder itself; compare the next test, where
    // the folder exists beforehand and no marker may appear.
    EXPECT_EQ(QByteArray("1\r\n"), prefix_.bytes(QStringLiteral("a:\\check.vlm")));
    ExpectRecords(QStringLiteral("c:\\velmos"), QStringLiteral("c:\\"));
    ExpectShippedFilesIn(QStringLiteral("c:\\velmos\\"), QStringLiteral("c:\\"));
    EXPECT_TRUE(fs().isFolder(QStringLiteral("c:\\velmos\\vmx")));
    const QList<LinkCall> expected = {{QStringLiteral("\\Startup"), QStringLiteral("VelmoS"),
                                       QStringLiteral("c:\\velmos\\velmos.exe"), QString()}};
    // Exactly one link is asked for, with no arguments. The folder is still relative here.
    EXPECT_EQ(expected, links_.calls());
}

TEST_F(InstallStepsTest, ExistingFolderGetsNoMarker) {
    // Made before Install, so that the isFolder test there skips the creation step.
    prefix_.makeFolders(QStringLiteral("d:\\tools"));
    EXPECT_TRUE(Install(QStringLiteral("d:\\tools")).empty());
    EXPECT_FALSE(fs().exists(QStringLiteral("a:\\check.vlm")));
    ExpectRecords(QStringLiteral("d:\\tools"), QStringLiteral("d:\\"));
    ExpectShippedFilesIn(QStringLiteral("d:\\tools\\"), QStringLiteral("d:\\"));
}

TEST_F(InstallStepsTest, DriveRootTakesTheFilesDirectly) {
    // The install path and the drive root are the same here, so the shipped files land beside
    // logo.ico and path.vlm, and no second backslash may get into the link target.
    EXPECT_TRUE(Install(QStringLiteral("c:\\")).empty());
    ExpectRecords(QStringLiteral("c:\\"), QStringLiteral("c:\\"));
    ExpectShippedFilesIn(QStringLiteral("c:\\"), QStringLiteral("c:\\"));
    EXPECT_TRUE(fs().isFolder(QStringLiteral("c:\\vmx")));
    ASSERT_EQ(1, links_.calls().size());
    EXPECT_EQ(QStringLiteral("c:\\velmos.exe"), links_.calls().first().target);
}

TEST_F(InstallStepsTest, OverAnEarlierInstallationReplacesDatabasesPositionsAndRecords) {
    // Changed copies of shipped files, one of them hidden, and old records: all of these must be
    // overwritten. docs.vlm is not among the shipped files, so its content has to survive.
    prefix_.put(QStringLiteral("c:\\velmos\\dirname.vlm"), "\"mine c:\\mine\"\r\n");
    prefix_.put(QStringLiteral("c:\\velmos\\top.txt"), " 99 \r\n", Hidden);
    prefix_.put(QStringLiteral("c:\\velmos\\docs.vlm"), "c:\\my documents\r\n");
    prefix_.makeFolders(QStringLiteral("c:\\velmos\\vmx"));
    prefix_.put(QStringLiteral("a:\\path.vlm"), "c:\\old\r\n", Hidden);
    prefix_.put(QStringLiteral("c:\\path.vlm"), "c:\\old\r\n", Hidden);

    EXPECT_TRUE(Install(QStringLiteral("c:\\velmos")).empty());
    ExpectShippedFilesIn(QStringLiteral("c:\\velmos\\"), QStringLiteral("c:\\"));
    ExpectRecords(QStringLiteral("c:\\velmos"), QStringLiteral("c:\\"));
    EXPECT_EQ(QByteArray("c:\\my documents\r\n"), prefix_.bytes(QStringLiteral("c:\\velmos\\docs.vlm")));
}

TEST_F(InstallStepsTest, FailedStepsAreSkippedAndNamed) {
    // Two separate failures: a source file that is missing and a link maker that reports false.
    fs().removeFile(QStringLiteral("a:\\help.txt"));
    links_.setResult(false);
    const setup::NotWritten notWritten = Install(QStringLiteral("c:\\velmos"));
    // The list is compared with its order, the link before the file. Failures are named by the
    // path that should have been written, not by the source.
    EXPECT_EQ((QStringList{QStringLiteral("c:\\windows\\start menu\\programs\\startup\\velmos.lnk"),
                           QStringLiteral("c:\\velmos\\help.txt")}),
              notWritten.paths());
    // A file other than the missing one and the probe folder are still written, so a failure does
    // not stop the steps that follow.
    EXPECT_EQ(DistributionBytes(QStringLiteral("top.txt")), prefix_.bytes(QStringLiteral("c:\\velmos\\top.txt")));
    EXPECT_TRUE(fs().isFolder(QStringLiteral("c:\\velmos\\vmx")));
}

TEST_F(InstallStepsTest, FolderThatCannotBeMadeWritesNoMarker) {
    // The parent c:\missing does not exist, so the folder cannot be made. The marker must then
    // stay away, while the folder, the files and vmx inside it are each reported.
    const setup::NotWritten notWritten = Install(QStringLiteral("c:\\missing\\velmos"));
    EXPECT_FALSE(fs().exists(QStringLiteral("a:\\check.vlm")));
    EXPECT_TRUE(notWritten.paths().contains(QStringLiteral("c:\\missing\\velmos")));
    EXPECT_TRUE(notWritten.paths().contains(QStringLiteral("c:\\missing\\velmos\\velmos.exe")));
    EXPECT_TRUE(notWritten.paths().contains(QStringLiteral("c:\\missing\\velmos\\vmx")));
    // What lies outside the folder is written all the same.
    ExpectRecords(QStringLiteral("c:\\missing\\velmos"), QStringLiteral("c:\\"));
}

TEST_F(InstallStepsTest, RecordedInstallPathChoosesTheMode) {
    const setup::SetupLocation where = setup::LocateSetup(QStringLiteral("a:\\"));
    // Without a record the answer is an empty string.
    EXPECT_EQ(QString(), setup::ReadRecordedInstallPath(fs(), where));
    prefix_.put(QStringLiteral("a:\\path.vlm"), "c:\\velmos\r\n", Hidden);
    fs().setCurrentDrive(QLatin1Char('c'));
    EXPECT_EQ(QStringLiteral("c:\\velmos"), setup::ReadRecordedInstallPath(fs(), where));
    EXPECT_EQ(QStringLiteral("a:\\"), fs().currentFolder());
}

TEST(SetupLocationTest, FoldersRootsAndPrefixes) {
    const struct { const char* folder; const char* source; const char* root; } setups[] = {
        {"a:\\", "a:\\", "a:\\"},
        {"d:\\disk", "d:\\disk\\", "d:\\"},
    };
    for (const auto& c : setups) {
        const setup::SetupLocation where = setup::LocateSetup(QString::fromLatin1(c.folder));
        EXPECT_EQ(QString::fromLatin1(c.source), where.SourceFolder) << c.folder;
        EXPECT_EQ(QString::fromLatin1(c.root), where.SetupRoot) << c.folder;
    }
    // The prefix ends in exactly one backslash whether or not the path had one, so a file name can
    // be appended directly. InstallPath keeps the spelling it was given.
    const struct { const char* path; const char* root; const char* prefix; } targets[] = {
        {"c:\\velmos", "c:\\", "c:\\velmos\\"},
        {"c:\\", "c:\\", "c:\\"},
        {"d:\\my programs\\velmo\\", "d:\\", "d:\\my programs\\velmo\\"},
    };
    for (const auto& c : targets) {
        const setup::InstallTarget target = setup::TargetOf(QString::fromLatin1(c.path));
        EXPECT_EQ(QString::fromLatin1(c.path), target.InstallPath);
        EXPECT_EQ(QString::fromLatin1(c.root), target.InstallRoot) << c.path;
        EXPECT_EQ(QString::fromLatin1(c.prefix), target.TargetPrefix) << c.path;
    }
}

TEST(InstallPathCheckTest, RefusesPathsTheRecordsCannotHoldAndTheHostRoot) {
    testing_support::TestPrefix prefix;
    // Maps a second drive to the host's root, which shows that the check goes by where a drive
    // leads. The case below spells it Y: although it is mapped as y.
    prefix.fs().mapDrive(QLatin1Char('y'), QStringLiteral("/"));
    // A path needs a drive, a colon and a backslash: c:velmos lacks the backslash and \velmos the
    // drive. The accented letter fits the code page, the Japanese ones do not. A missing value
    // means that the path is accepted.
    const struct { QString path; std::optional<InstallPathProblem> problem; } cases[] = {
        {QStringLiteral("c:\\velmos"), std::nullopt},
        {QStringLiteral("D:\\Programme\\Velmo Strell"), std::nullopt},
        {QStringLiteral("c:\\caf\u00e9"), std::nullopt},
        {QStringLiteral("velmos"), InstallPathProblem::NotFullPath},
        {QStringLiteral("c:velmos"), InstallPathProblem::NotFullPath},
        {QStringLiteral("\\velmos"), InstallPathProblem::NotFullPath},
        {QString(), InstallPathProblem::NotFullPath},
        {QStringLiteral("c:\\a\"b"), InstallPathProblem::DoubleQuote},
        {QStringLiteral("c:\\\u65e5\u672c"), InstallPathProblem::NotInCodePage},
        {QStringLiteral("z:\\tmp\\velmos"), InstallPathProblem::OnHostRoot},
        {QStringLiteral("Y:\\"), InstallPathProblem::OnHostRoot},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.problem, setup::CheckInstallPath(prefix.fs(), c.path)) << c.path.toStdString();
}

}  // namespace
