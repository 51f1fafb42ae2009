#pragma once
// The file picker's modes: which requester opened it, the file types it offers and where
// "Open" delivers the chosen path.

#include <QString>
#include <QStringList>

namespace launcher {

enum class PickerDelivery {
    PickerResult,    // the launcher's picker result: folder part and file-name part
    RequesterField,  // the requesting window's own field, read after the picker closes
    Nothing,
};

struct PickerModeSettings {
    QStringList typeEntries;  // the file-type list, in order
    int shownEntry;           // the entry shown at opening
    QString pattern;          // the file pattern at opening
    PickerDelivery delivery;
};

// The modes the requesters set: the missing-database flow, the new file shortcut window and
// the Display Properties window.
inline const QString DatabasePickerMode = QStringLiteral("Form1");
inline const QString ProgramPickerMode = QStringLiteral("Form4");
inline const QString PicturePickerMode = QStringLiteral("Form5");

inline const QString DatabaseTypeEntry = QStringLiteral("Velmo Strell Databases (*.vlm)");
inline const QString ProgramTypeEntry = QStringLiteral("Program files (*.exe, *.bat, *.pif, *.com)");
inline const QString PictureTypeEntry = QStringLiteral("All Picture Files (*.bmp, *.jpg, *.gif, *.pcx, *.dib)");
inline const QString AllFilesTypeEntry = QStringLiteral("All Files (*.*)");

// Any other mode keeps the designed type list, lists every file and delivers nothing.
PickerModeSettings SettingsForPickerMode(const QString& mode);

// The pattern that belongs to a file-type entry; "*.*" for "All Files (*.*)" and any other.
QString PatternOfTypeEntry(const QString& entry);

}  // namespace launcher
