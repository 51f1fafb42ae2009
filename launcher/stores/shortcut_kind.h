#pragma once
// The two kinds of database shortcut and the texts and file that belong to each.

#include <QString>

namespace launcher {

enum class ShortcutKind { Folder, Web };

// The kind as the windows pass it around: "w" is web, anything else folder.
ShortcutKind ShortcutKindFrom(const QString& selectedKind);

// "dirname.vlm" / "webname.vlm", fixed and lower case.
QString DatabaseFileName(ShortcutKind kind);

// Texts of the missing-database flow and the overwrite question.
QString MissingDatabaseQuestionStart(ShortcutKind kind);  // "Velmo Strell cannot find the ... in "
QString DatabasePickerCaption(ShortcutKind kind);         // "Find folder shortcut database..."
QString DatabaseFailureMessage(ShortcutKind kind);        // "The ... database could not be opened"
QString OverwriteQuestion(ShortcutKind kind);
QString OverwriteQuestionTitle(ShortcutKind kind);        // "Shortcut exists" / "Shortcut Exists"

}  // namespace launcher
