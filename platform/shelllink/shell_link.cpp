/*
 * Builds a link for a target, has it encoded and written to disk, and registers the start-up
 * folder when the link went there.
 */
#include "platform/shelllink/shell_link.h"

#include "platform/shelllink/autostart_entry.h"
#include "platform/shelllink/link_paths.h"
#include "platform/shelllink/start_up_folder.h"

namespace platform::shelllink {

bool fCreateShellLink(dosfs::DosFs& fs, const QString& folder, const QString& name, const QString& target,
                      const QString& arguments) {
    if (!dosfs::IsValidFileName(name) || target.trimmed().isEmpty() || folder.trimmed().isEmpty())
        return false;
    const QString linkFolder = fs.absolute(folder);
    if (!fs.isFolder(linkFolder))
        return false;

    ShellLink link;
    // Made absolute first, since the two path helpers below take the root from the first three
    // characters.
    link.target = fs.absolute(target);
    link.arguments = arguments;
    link.workingFolder = TargetFolder(link.target);
    link.relativePath = RelativeLinkPath(linkFolder, link.target);
    const QByteArray bytes = WriteShellLink(link);
    if (bytes.isEmpty() || !fs.writeFile(dosfs::JoinPath(linkFolder, name), bytes))
        return false;
    // The file is already written here, so false can also mean that only the registration failed.
    return !IsStartUpFolder(fs, linkFolder) || RegisterStartUpFolder(fs);
}

}  // namespace platform::shelllink
