#include "platform/shelllink/start_up_folder.h"

#include "platform/dosfs/dosfs.h"
#include "platform/shell/shell.h"

namespace platform::shelllink {

QString StartUpFolder() { return QStringLiteral("c:\\windows\\start menu\\programs\\startup"); }

bool IsStartUpFolder(const dosfs::DosFs& fs, const QString& folder) {
    return fs.absolute(folder).compare(StartUpFolder(), Qt::CaseInsensitive) == 0;
}

QStringList RunStartUpFolder(const dosfs::DosFs& fs, shell::Shell& shell) {
    QStringList started;
    for (const QString& name : fs.fileList(StartUpFolder(), QStringLiteral("*.lnk"), true)) {
        const QString link = dosfs::JoinPath(StartUpFolder(), name);
        if (shell.shellExecute(nullptr, link))
            started << link;
    }
    return started;
}

}  // namespace platform::shelllink
