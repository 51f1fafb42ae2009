#pragma once
// The launcher-wide values the launcher window owns for the whole run; the other windows
// read and change them directly.

#include "launcher/app/command_history.h"

#include <QChar>
#include <QString>

#include <optional>

namespace launcher {

struct LauncherState {
    // Fixed at start-up.
    QString InstallDir;     // "c:\velmos": no trailing backslash unless a drive root
    QString ProgramRoot;    // "c:\"
    QChar ProgramDrive;     // 'c'

    QString DocsFolder;
    std::optional<QString> SavedTop;
    std::optional<QString> SavedLeft;
    bool FastStrellEnabled = true;
    QString HelpPosition;   // decimal offset into the help guide, or empty
    CommandHistory History;
    bool SpaceFlag = false; // the last character typed was a space

    // The picker mode ("Form1", "Form4", "Form5") and ResolvedFolder are one field: setting
    // either replaces the other.
    QString ResolvedFolder;
    QString& PickerMode() { return ResolvedFolder; }

    // The picker result in its database mode: folder part and file-name part.
    QString PickerResultFolder;
    QString PickerResultFile;

    QString ResolvedTarget;
    QString PendingShortcut;
    QString FoundDocument;
    QString FolderWalker;   // the folder the document walk last visited
};

}  // namespace launcher
