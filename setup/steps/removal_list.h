#pragma once
// The files of the install folder that the launcher made and the removal deletes by listing:
// its ".vlm" data files, and each file shortcut (a name without an extension whose ".ex"
// companion is there) with its ".ex" and ".pas" files. The user's own files stay.

#include <QString>
#include <QStringList>

namespace platform::dosfs { class DosFs; }

namespace setup {

// Names (hidden files included), in directory order.
QStringList RemovalList(const platform::dosfs::DosFs& fs, const QString& installDir);

}  // namespace setup
