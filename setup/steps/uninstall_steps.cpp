/*
 * Removes an installation in an order set by what still has to be read. UninstallLauncher takes
 * the install folder from the setup record, lists the launcher's files and reads the creation
 * marker before it deletes the files and the records. What has to wait for the setup program to
 * end becomes lines of a batch file. Failed deletions pass silently; only the marker and the batch
 * file are noted when they cannot be written.
 */
#include "setup/steps/uninstall_steps.h"

#include "common/onevalue/one_value_file.h"
#include "platform/dosfs/dosfs.h"
#include "setup/steps/batch_text.h"
#include "setup/steps/removal_list.h"
#include "setup/steps/setup_files.h"

namespace setup {

using platform::dosfs::DosFs;
using platform::dosfs::JoinPath;

namespace {

// The installation hides its records, so the attributes are cleared before deleting. Both results
// are ignored, which lets callers name files that may not exist.
void Delete(DosFs& fs, const QString& path) {
    fs.setAttributes(path, platform::dosfs::Normal);
    fs.removeFile(path);
}

QString ReadRecordedInstallDir(DosFs& fs, const QString& record) {
    fs.setAttributes(record, platform::dosfs::Normal);
    return onevalue::ReadOneValueFile(fs, record).value_or(QString());
}

// Reads the creation marker and deletes it; true when it said the installation made the folder.
bool TakeCreationMarker(DosFs& fs, const QString& marker) {
    // An empty optional is unequal to any value, so a marker that cannot be read counts as a
    // folder the installation did not make.
    const bool created = onevalue::ReadOneValueFile(fs, marker) == FolderCreated;
    Delete(fs, marker);
    return created;
}

// Compares absolute paths without regard to case, so "C:\VELMOS\setup.exe" and
// "c:\velmos\setup.exe" are the same file.
bool SameFile(const DosFs& fs, const QString& one, const QString& other) {
    return fs.absolute(one).compare(fs.absolute(other), Qt::CaseInsensitive) == 0;
}

void DeleteLauncherFiles(DosFs& fs, const QString& installDir, const QStringList& removalList) {
    for (const QString& name : removalList)
        Delete(fs, JoinPath(installDir, name));
    // The three ".vlm" names are in the removal list already if they were present; the second
    // Delete then finds nothing and does no harm to the sequence.
    for (const char* name : {"dirname.vlm", "webname.vlm", "vname.vlm", "top.txt", "left.txt", "help.txt"})
        Delete(fs, JoinPath(installDir, QString::fromLatin1(name)));
    Delete(fs, JoinPath(installDir, LauncherProgramFile));
}

}  // namespace

Uninstallation UninstallLauncher(DosFs& fs, const SetupLocation& where, const QString& installRoot) {
    const QString setupRecord = where.SetupRoot + InstallRecordName;
    const QString marker = where.SetupRoot + CreationMarkerName;
    const QString installDir = ReadRecordedInstallDir(fs, setupRecord);

    EnterFolder(fs, installDir);
    fs.removeFolder(JoinPath(installDir, ProbeFolderName));
    // The list must be taken before any file goes, because a shortcut is recognised only while its
    // ".ex" companion is there.
    const QStringList removalList = RemovalList(fs, installDir);

    const bool folderCreated = TakeCreationMarker(fs, marker);
    Uninstallation removal;
    // The setup program's copy goes with a folder the installation made, or when it is the
    // running program; a setup.exe of the user's in a folder of theirs stays.
    const QString setupCopy = JoinPath(installDir, SetupProgramFile);
    if (folderCreated || SameFile(fs, setupCopy, where.SourceFolder + SetupProgramFile))
        removal.lines.append(BatchLine(QStringLiteral("del"), setupCopy));
    if (folderCreated) {
        // rmdir takes only an empty folder, so this line has to follow the del of the setup copy.
        // A file of the user's left inside keeps the folder in place.
        removal.lines.append(BatchLine(QStringLiteral("rmdir"), installDir));
        removal.notWritten.note(onevalue::WriteOneValueFile(fs, marker, FolderRemoved), marker);
    }

    DeleteLauncherFiles(fs, installDir, removalList);
    Delete(fs, setupRecord);
    Delete(fs, JoinPath(installDir, LogoFile));
    Delete(fs, StartupLinkPath);
    Delete(fs, OldBrowserSetting);
    Delete(fs, installRoot + InstallRecordName);
    Delete(fs, installRoot + LogoFile);

    // Moves out of the install folder entered above, since DOS does not remove a folder that is
    // current.
    EnterFolder(fs, installRoot);
    removal.batchFile = installRoot + RemovalBatchName;
    // The batch file deletes itself after its other work. For a created "c:\velmos" the lines are,
    // in order: del of the setup copy, rmdir of the folder, del of "c:\velmo.bat", exit.
    removal.lines.append(BatchLine(QStringLiteral(" del"), removal.batchFile));
    removal.lines.append(QStringLiteral("exit"));
    const auto bytes = BatchFileBytes(removal.lines);
    // Lines that cannot be turned into bytes count as a failed write, which makes batchWritten()
    // false.
    removal.notWritten.note(bytes && fs.writeFile(removal.batchFile, *bytes), removal.batchFile);
    return removal;
}

}  // namespace setup
