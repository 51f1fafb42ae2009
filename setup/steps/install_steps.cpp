/*
 * Carries out the installation through DosFs calls, with one NotWritten handed from step to step
 * to collect the paths that failed. CreateInstallFolder runs beforehand when the folder is
 * missing. InstallLauncherFiles then does the rest in a fixed order, because the record on the
 * install drive is copied from the one at the setup root.
 */
#include "setup/steps/install_steps.h"

#include "common/onevalue/one_value_file.h"
#include "platform/dosfs/dosfs.h"
#include "platform/shell/runner_program.h"
#include "setup/steps/setup_files.h"

namespace setup {

using platform::dosfs::DosFs;

// A record that fails both in writing and in hiding is listed once, at the place of its first
// failure.
void NotWritten::note(bool written, const QString& path) {
    if (!written && !paths_.contains(path))
        paths_.append(path);
}

void EnterSourceFolder(DosFs& fs, const SetupLocation& where) { EnterFolder(fs, where.SourceFolder); }

bool CreateInstallFolder(DosFs& fs, const SetupLocation& where, const InstallTarget& target, NotWritten& notWritten) {
    const bool created = fs.makeFolder(target.InstallPath);
    notWritten.note(created, target.InstallPath);
    if (!created)
        return false;
    // The marker comes only after the folder exists, since the removal reads it as leave to delete
    // that folder.
    EnterSourceFolder(fs, where);
    const QString marker = where.SetupRoot + CreationMarkerName;
    notWritten.note(onevalue::WriteOneValueFile(fs, marker, FolderCreated), marker);
    return true;
}

namespace {

// An earlier installation left this record hidden, so its attributes are cleared before the
// rewrite. That result is not noted, because on a first installation there is no record to change.
void WriteSetupRecord(DosFs& fs, const QString& record, const InstallTarget& target, NotWritten& notWritten) {
    fs.setAttributes(record, platform::dosfs::Normal);
    notWritten.note(onevalue::WriteOneValueFile(fs, record, target.InstallPath), record);
}

void Hide(DosFs& fs, const QString& path, NotWritten& notWritten) {
    notWritten.note(fs.setAttributes(path, platform::dosfs::Hidden), path);
}

void Copy(DosFs& fs, const QString& from, const QString& to, NotWritten& notWritten) {
    notWritten.note(fs.copyFile(from, to), to);
}

// The files go to three places: for "c:\velmos" the listed ones land in "c:\velmos\", the logo in
// "c:\" and the runner in the system folder.
void CopyShippedFiles(DosFs& fs, const SetupLocation& where, const InstallTarget& target, NotWritten& notWritten) {
    for (const QString& name : InstallFolderFiles)
        Copy(fs, where.SourceFolder + name, target.TargetPrefix + name, notWritten);
    Copy(fs, where.SourceFolder + LogoFile, target.InstallRoot + LogoFile, notWritten);
    const QString runner = platform::shell::RunnerFileName();
    Copy(fs, where.SourceFolder + runner, SystemFolder + runner, notWritten);
}

void MakeProbeFolder(DosFs& fs, const InstallTarget& target, NotWritten& notWritten) {
    EnterFolder(fs, target.InstallPath);
    // A probe folder left from an earlier installation is kept, so a repeat does not report it as
    // a failure.
    const QString probe = target.TargetPrefix + ProbeFolderName;
    if (!fs.isFolder(probe))
        notWritten.note(fs.makeFolder(probe), probe);
}

}  // namespace

void InstallLauncherFiles(DosFs& fs, const SetupLocation& where, const InstallTarget& target,
                          const CreateShellLink& createShellLink, NotWritten& notWritten) {
    EnterSourceFolder(fs, where);
    const QString setupRecord = where.SetupRoot + InstallRecordName;
    const QString installRecord = target.InstallRoot + InstallRecordName;
    WriteSetupRecord(fs, setupRecord, target, notWritten);
    Hide(fs, setupRecord, notWritten);
    // The link maker returns only success or failure, so a failure is noted under the fixed path
    // of the link.
    notWritten.note(createShellLink(fs, StartupLinkFolder, StartupLinkName, target.TargetPrefix + LauncherProgramFile,
                                    QString()),
                    StartupLinkPath);
    Copy(fs, setupRecord, installRecord, notWritten);
    CopyShippedFiles(fs, where, target, notWritten);
    Hide(fs, installRecord, notWritten);
    MakeProbeFolder(fs, target, notWritten);
}

}  // namespace setup
