/*
 * Classifies a host path by a chain of tests in which the first match wins: folder, name suffix,
 * leading bytes, execute permission, and document for the rest.
 */
#include "platform/shell/target_kind.h"

#include <QFile>
#include <QFileInfo>

namespace platform::shell {

namespace {

bool HasSuffix(const QFileInfo& info, const char* suffix) {
    return info.suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

bool BeginsWithWindowsSignature(const QString& hostPath) {
    QFile file(hostPath);
    // A file that is unreadable or shorter than two bytes gives false and goes on to the later
    // tests.
    return file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
}

}  // namespace

TargetKind KindOfTarget(const QString& hostPath) {
    const QFileInfo info(hostPath);
    // Comes first, so a folder named "old.bat" stays a folder.
    if (info.isDir())
        return TargetKind::Folder;
    if (HasSuffix(info, "lnk"))
        return TargetKind::ShellLink;
    if (HasSuffix(info, "bat"))
        return TargetKind::BatchFile;
    if (HasSuffix(info, "msi"))
        return TargetKind::WindowsInstaller;
    if (BeginsWithWindowsSignature(hostPath))
        return TargetKind::WindowsProgram;
    if (info.isFile() && info.isExecutable())
        return TargetKind::HostProgram;
    return TargetKind::Document;
}

}  // namespace platform::shell
