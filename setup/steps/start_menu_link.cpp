/*
 * Adapts a link writer to folders given relative to Programs, so "\Startup" and "VelmoS" become a
 * folder below Programs and "VelmoS.lnk".
 */
#include "setup/steps/start_menu_link.h"

#include "platform/dosfs/dosfs.h"

namespace setup {

CreateShellLink StartMenuLinkMaker(CreateShellLink writeLink) {
    return [writeLink = std::move(writeLink)](platform::dosfs::DosFs& fs, const QString& folder, const QString& name,
                                              const QString& target, const QString& arguments) {
        QString relative = folder;
        // Every leading backslash goes, so a folder that is empty or only backslashes means
        // Programs itself.
        while (relative.startsWith(QLatin1Char('\\')))
            relative.remove(0, 1);
        const QString full = relative.isEmpty() ? StartMenuProgramsFolder
                                                : platform::dosfs::JoinPath(StartMenuProgramsFolder, relative);
        return writeLink(fs, full, name + QStringLiteral(".lnk"), target, arguments);
    };
}

}  // namespace setup
