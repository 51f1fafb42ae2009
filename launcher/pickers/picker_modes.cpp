#include "launcher/pickers/picker_modes.h"

namespace launcher {

namespace {

const QString AllFilesPattern = QStringLiteral("*.*");

PickerModeSettings WithFirstEntry(const QString& firstEntry, PickerDelivery delivery) {
    return {{firstEntry, AllFilesTypeEntry}, 0, PatternOfTypeEntry(firstEntry), delivery};
}

}  // namespace

PickerModeSettings SettingsForPickerMode(const QString& mode) {
    if (mode == DatabasePickerMode)
        return WithFirstEntry(DatabaseTypeEntry, PickerDelivery::PickerResult);
    if (mode == ProgramPickerMode)
        return WithFirstEntry(ProgramTypeEntry, PickerDelivery::RequesterField);
    if (mode == PicturePickerMode)
        return WithFirstEntry(PictureTypeEntry, PickerDelivery::RequesterField);
    // The entry shown is the one that matches the pattern in use.
    return {{DatabaseTypeEntry, AllFilesTypeEntry}, 1, AllFilesPattern, PickerDelivery::Nothing};
}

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
