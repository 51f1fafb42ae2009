#pragma once
// The file picker's modes: which requester opened it, the file types it offers and where
// "Open" delivers the chosen path.

#include "launcher/app/picker_mode.h"

#include <QString>
#include <QStringList>

namespace launcher {

enum class PickerDelivery {
    DatabaseFile,    // the database's folder part and file-name part
    RequesterField,  // the requesting window's own field, read after the picker closes
    Nothing,
};

struct PickerModeSettings {
    QStringList typeEntries;  // the file-type list, in order
    int shownEntry;           // the entry shown at opening
    QString pattern;          // the file pattern at opening
    PickerDelivery delivery;
};

inline const QString DatabaseTypeEntry = QStringLiteral("Velmo Strell Databases (*.vlm)");
inline const QString ProgramTypeEntry = QStringLiteral("Program files (*.exe, *.bat, *.pif, *.com)");
inline const QString PictureTypeEntry = QStringLiteral("All Picture Files (*.bmp, *.jpg, *.gif, *.pcx, *.dib)");
inline const QString AllFilesTypeEntry = QStringLiteral("All Files (*.*)");

// PickerMode::None keeps the designed type list, lists every file and delivers nothing.
PickerModeSettings SettingsForPickerMode(PickerMode mode);

// The pattern that belongs to a file-type entry; "*.*" for "All Files (*.*)" and any other.
QString PatternOfTypeEntry(const QString& entry);

}  // namespace launcher
