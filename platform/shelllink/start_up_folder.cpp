/*
 * Recognises the fixed start-up folder and starts the links in it. RunStartUpFolder resolves each
 * link with ReadLinkStart and passes it to Start, which opens a bare target through the shell but
 * runs one with arguments as a command line.
 */
#include "platform/shelllink/start_up_folder.h"

#include "platform/dosfs/dosfs.h"
#include "platform/shell/shell.h"
#include "platform/shelllink/link_start.h"

namespace platform::shelllink {

namespace {

bool Start(dosfs::DosFs& fs, shell::Shell& shell, const shell::LinkStart& link) {
    if (link.arguments.isEmpty())
        return shell.shellExecute(nullptr, link.target, link.workingFolder);
    // A command line runs in the current folder.
    if (!link.workingFolder.isEmpty() && fs.setCurrentDrive(link.workingFolder[0]))
        fs.changeFolder(link.workingFolder);
    // Quotes keep a path with spaces in one piece: "c:\my apps\a.exe" /s.
    const QString program = link.target.contains(QLatin1Char(' ')) ? QLatin1Char('"') + link.target + QLatin1Char('"')
                                                                    : link.target;
    return shell.startProgram(program + QLatin1Char(' ') + link.arguments);
}

}  // namespace

QString StartUpFolder() { return QStringLiteral("c:\\windows\\start menu\\programs\\startup"); }

bool IsStartUpFolder(const dosfs::DosFs& fs, const QString& folder) {
    return fs.absolute(folder).compare(StartUpFolder(), Qt::CaseInsensitive) == 0;
}

QStringList RunStartUpFolder(dosfs::DosFs& fs, shell::Shell& shell) {
    QStringList started;
    // The last argument includes hidden files, so a hidden link starts too.
    for (const QString& name : fs.fileList(StartUpFolder(), QStringLiteral("*.lnk"), true)) {
        const auto link = ReadLinkStart(fs, dosfs::JoinPath(StartUpFolder(), name));
        // A link that cannot be read or started is left out of the result and does not stop the
        // ones after it.
        if (link && !link->target.isEmpty() && Start(fs, shell, *link))
            started << link->target;
    }
    return started;
}

}  // namespace platform::shelllink
