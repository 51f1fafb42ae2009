/*
 * Turns the requester that opened the file picker into the settings it starts with. The three
 * requester modes go through WithFirstEntry, which takes the pattern from PatternOfTypeEntry, so
 * the entry shown and the files listed agree.
 */
#include "launcher/pickers/picker_modes.h"

namespace launcher {

namespace {

const QString AllFilesPattern = QStringLiteral("*.*");

PickerModeSettings WithFirstEntry(const QString& firstEntry, PickerDelivery delivery) {
    // Index 0 shows the first entry; the all-files entry stays available as the second choice.
    return {{firstEntry, AllFilesTypeEntry}, 0, PatternOfTypeEntry(firstEntry), delivery};
}

}  // namespace

PickerModeSettings SettingsForPickerMode(PickerMode mode) {
    switch (mode) {
    case PickerMode::Database:
        return WithFirstEntry(DatabaseTypeEntry, PickerDelivery::DatabaseFile);
    case PickerMode::Program:
        return WithFirstEntry(ProgramTypeEntry, PickerDelivery::RequesterField);
    case PickerMode::Picture:
        return WithFirstEntry(PictureTypeEntry, PickerDelivery::RequesterField);
    case PickerMode::None:
        break;
    }
    // The entry shown is the one that matches the pattern in use.
    return {{DatabaseTypeEntry, AllFilesTypeEntry}, 1, AllFilesPattern, PickerDelivery::Nothing};
}

// Compares the whole entry text, so a changed caption still matches only while list and lookup
// share the same constants.
QString PatternOfTypeEntry(const QString& entry) {
    if (entry == DatabaseTypeEntry)
        return QStringLiteral("*.vlm");
    if (entry == ProgramTypeEntry)
        return QStringLiteral("*.exe;*.bat;*.pif;*.com");
    if (entry == PictureTypeEntry)
        return QStringLiteral("*.bmp;*.jpg;*.gif;*.pcx;*.dib");
    return AllFilesPattern;
}

}  // namespace launcher
