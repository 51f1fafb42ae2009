#pragma once
// The file association table vname.vlm in the install directory: its first field lists the
// extensions that have a program, each with its full stop, in any letter case and with any
// separator but a comma. Programs (.exe, .bat, .pif) never need it. Shipped, read only.

#include "launcher/stores/install_folder.h"

#include <QString>

namespace launcher {

inline const QString AssociationTableFile = QStringLiteral("vname.vlm");

struct AssociationLookup {
    bool known = true;   // the file can be opened: no question needed
    QString extension;   // the last four characters of the trimmed path, when not known
};

// Looks the path's extension (its last four characters) up in the table. A missing or
// unreadable table, or a path shorter than four characters, counts as known.
AssociationLookup LookUpAssociation(const InstallFolder& at, const QString& path);

}  // namespace launcher
