/*
 * Turns a link file into what the shell has to start. ReadLinkStart parses the file's bytes and
 * settles the target first, because the working folder may have to be derived from it.
 * FollowShellLinks hands that function to the shell as its link reader.
 */
#include "platform/shelllink/link_start.h"

#include "platform/dosfs/dosfs.h"
#include "platform/shelllink/link_paths.h"
#include "platform/shelllink/shell_link.h"

namespace platform::shelllink {

namespace {

QString TargetOf(const dosfs::DosFs& fs, const ShellLink& link, const QString& linkFolder) {
    if (!link.target.isEmpty() && fs.exists(link.target))
        return link.target;
    if (!link.relativePath.isEmpty()) {
        const QString relative = fs.absolute(dosfs::JoinPath(linkFolder, link.relativePath));
        if (fs.exists(relative))
            return relative;
    }
    // With neither path on disk the stored target comes back unchecked, possibly empty, so a
    // result does not prove that the target exists.
    return link.target;
}

QString WorkingFolderOf(const dosfs::DosFs& fs, const ShellLink& link, const QString& target) {
    if (!link.workingFolder.trimmed().isEmpty() && fs.isFolder(link.workingFolder))
        return fs.absolute(link.workingFolder);
    return target.isEmpty() ? QString() : TargetFolder(fs.absolute(target));
}

}  // namespace

std::optional<shell::LinkStart> ReadLinkStart(const dosfs::DosFs& fs, const QString& dosLinkPath) {
    const auto bytes = fs.readFile(dosLinkPath);
    const auto link = bytes ? ReadShellLink(*bytes) : std::nullopt;
    if (!link)
        return std::nullopt;
    const QString target = TargetOf(fs, *link, TargetFolder(fs.absolute(dosLinkPath)));
    return shell::LinkStart{target, link->arguments, WorkingFolderOf(fs, *link, target)};
}

void FollowShellLinks(shell::HostShell& shell) {
    const dosfs::DosFs& fs = shell.fileSystem();
    // The reader holds a reference to the file system, which must therefore outlive it.
    shell.setLinkReader([&fs](const QString& dosLinkPath) { return ReadLinkStart(fs, dosLinkPath); });
}

}  // namespace platform::shelllink
