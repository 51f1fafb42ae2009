#include "platform/shelllink/start_up_folder.h"

#include "platform/dosfs/dosfs.h"
#include "platform/shell/shell.h"
#include "platform/shelllink/link_paths.h"
#include "platform/shelllink/shell_link.h"

namespace platform::shelllink {

namespace {

// The full target, else the relative path from the link's folder when that names a file.
QString TargetOf(const dosfs::DosFs& fs, const ShellLink& link) {
    if (!link.target.isEmpty() && fs.exists(link.target))
        return link.target;
    if (!link.relativePath.isEmpty()) {
        const QString relative = fs.absolute(dosfs::joinPath(StartUpFolder(), link.relativePath));
        if (fs.exists(relative))
            return relative;
    }
    return link.target;
}

// The link's working folder when it has one that exists, else the target's own folder.
QString WorkingFolderOf(const dosfs::DosFs& fs, const ShellLink& link, const QString& target) {
    if (!link.workingFolder.trimmed().isEmpty() && fs.isFolder(link.workingFolder))
        return fs.absolute(link.workingFolder);
    return TargetFolder(fs.absolute(target));
}

bool Start(dosfs::DosFs& fs, shell::Shell& shell, const ShellLink& link, const QString& target) {
    const QString working = WorkingFolderOf(fs, link, target);
    if (link.arguments.isEmpty())
        return shell.shellExecute(nullptr, target, working);
    // A command line runs in the current folder.
    if (fs.setCurrentDrive(working[0]))
        fs.changeFolder(working);
    const QString program = target.contains(QLatin1Char(' ')) ? QLatin1Char('"') + target + QLatin1Char('"') : target;
    return shell.startProgram(program + QLatin1Char(' ') + link.arguments);
}

}  // namespace

QString StartUpFolder() { return QStringLiteral("c:\\windows\\start menu\\programs\\startup"); }

bool IsStartUpFolder(const dosfs::DosFs& fs, const QString& folder) {
    return fs.absolute(folder).compare(StartUpFolder(), Qt::CaseInsensitive) == 0;
}

QStringList RunStartUpFolder(dosfs::DosFs& fs, shell::Shell& shell) {
    QStringList started;
    for (const QString& name : fs.fileList(StartUpFolder(), QStringLiteral("*.lnk"), true)) {
        const auto bytes = fs.readFile(dosfs::joinPath(StartUpFolder(), name));
        const auto link = bytes ? ReadShellLink(*bytes) : std::nullopt;
        if (!link)
            continue;
        const QString target = TargetOf(fs, *link);
        if (!target.isEmpty() && Start(fs, shell, *link, target))
            started << target;
    }
    return started;
}

}  // namespace platform::shelllink
