#pragma once
// The launcher-wide values the launcher window owns for the whole run; the other windows
// read and change them directly.

#include "launcher/app/command_history.h"
#include "launcher/app/picker_mode.h"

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
    QString SpaceFlag;      // "no" after a space, else empty

    // The mode the picker was last opened in. A picker opened without a mode of its own (the
    // file association question's) takes it. The mode shares its place with the folder of a
    // launch: the command box forgets it after every character, and so does every launch.
    PickerMode LastPickerMode = PickerMode::None;

    QString FolderWalker;   // the folder the document walk last visited
};

}  // namespace launcher
