/*
 * Chooses the file name and the wording for a shortcut kind, with one helper making the choice for
 * all of them.
 */
#include "launcher/stores/shortcut_kind.h"

namespace launcher {

namespace {

// The folder text comes first and the web text second; swapping them at a call compiles and shows
// the wrong text. The literals are read as Latin-1.
QString ByKind(ShortcutKind kind, const char* folder, const char* web) {
    return QString::fromLatin1(kind == ShortcutKind::Web ? web : folder);
}

}  // namespace

// The match is exact: "w" gives Web, while "W", "web" and an empty string give Folder.
ShortcutKind ShortcutKindFrom(const QString& selectedKind) {
    return selectedKind == QLatin1String("w") ? ShortcutKind::Web : ShortcutKind::Folder;
}

QString DatabaseFileName(ShortcutKind kind) { return ByKind(kind, "dirname.vlm", "webname.vlm"); }

// Both texts end in a space, so a location can be appended directly.
QString MissingDatabaseQuestionStart(ShortcutKind kind) {
    return ByKind(kind, "Velmo Strell cannot find the folder shortcut database called dirname.vlm in ",
                  "Velmo Strell cannot find the web shortcut database called webname.vlm in ");
}

QString DatabasePickerCaption(ShortcutKind kind) {
    return ByKind(kind, "Find folder shortcut database...", "Find web shortcut database...");
}

QString DatabaseFailureMessage(ShortcutKind kind) {
    return ByKind(kind, "The folder shortcut database could not be opened",
                  "The web shortcut database could not be opened");
}

QString OverwriteQuestion(ShortcutKind kind) {
    return ByKind(kind, "This folder shortcut already exists. Do you want to overwrite it?",
                  "This web shortcut already exists. Do you want to overwrite it?");
}

// The titles differ only in the capital E.
QString OverwriteQuestionTitle(ShortcutKind kind) {
    return ByKind(kind, "Shortcut exists", "Shortcut Exists");
}

}  // namespace launcher
