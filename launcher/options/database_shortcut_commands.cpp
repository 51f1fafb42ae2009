#include "launcher/options/database_shortcut_commands.h"

#include "launcher/app/application.h"
#include "launcher/options/options_selection.h"
#include "launcher/stores/shortcut_database.h"
#include "platform/dosfs/dosfs.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_boxes.h"

#include <QWidget>

namespace launcher {

using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

namespace {

const QString FolderPrefix = QStringLiteral("dir ");
const QString WebPrefix = QStringLiteral("web ");

void ShowFailure(Application& app, OptionsAccess& options, const QString& text) {
    app.messageBoxes().show(text, QStringLiteral("Velmo Strell"), Buttons::Ok, Icon::Exclamation, options.widget());
}

QString NameOfKind(OptionsAccess& options, ShortcutKind kind) {
    return kind == ShortcutKind::Web ? options.currentWebShortcut() : options.currentFolderShortcut();
}

// Properties accepts any value that starts with a drive letter, so a folder that has gone
// still shows its path.
bool StartsWithDriveLetter(const QString& candidate) {
    return candidate.size() >= 2 && candidate.at(1) == QLatin1Char(':');
}

// The value of the first record of the name that the test accepts becomes SelectedLocation;
// without one it keeps what the selection set. The database is read as it is: no
// missing-database flow here.
void LookUpAndShow(Application& app, OptionsAccess& options, ShortcutKind kind, const QString& name) {
    const CandidateTest accept = kind == ShortcutKind::Web ? CandidateTest(IsWebAddress) : StartsWithDriveLetter;
    if (const auto value = FirstAcceptedCandidate(ReadDatabase(app, kind), name, accept))
        options.selection().SelectedLocation = *value;
    app.showShortcutPropertiesWindow();
}

// The first name a directory query gives for the path, folders included.
QString FirstQueryName(Application& app, const QString& path) {
    platform::dosfs::DirQuery query;
    return query.first(app.fs(), path, platform::dosfs::Directory);
}

void StartFileManager(Application& app, const QString& folder) {
    EnterInstallDir(app);  // a relative folder is taken from the install directory
    app.shell().startProgram(QStringLiteral("c:\\windows\\explorer.exe ") + folder);
}

// false when the missing-database flow ended without a database.
bool ExecuteFolder(Application& app, OptionsAccess& options, const QString& name) {
    if (FirstQueryName(app, name).size() > 2) {
        StartFileManager(app, name);
        return true;
    }
    const auto folderExists = [&app](const QString& candidate) { return FirstQueryName(app, candidate).size() > 2; };
    const LookUpResult found = LookUpShortcut(app, ShortcutKind::Folder, name, folderExists);
    if (!found.available)
        return false;
    if (found.value)
        StartFileManager(app, *found.value);
    else
        ShowFailure(app, options, QStringLiteral("This folder does not exist"));
    return true;
}

bool ExecuteWeb(Application& app, OptionsAccess& options, const QString& name) {
    const LookUpResult found = LookUpShortcut(app, ShortcutKind::Web, name);
    if (!found.available)
        return false;
    if (found.value)
        app.shell().shellExecute(options.widget(), *found.value);
    else
        ShowFailure(app, options, QStringLiteral("This web page does not exist"));
    return true;
}

}  // namespace

void ShowDatabaseShortcutPropertiesFromPopup(Application& app, OptionsAccess& options) {
    const ShortcutKind kind = ShortcutKindFrom(options.selection().SelectedKind);
    const QString name = NameOfKind(options, kind);
    // A web name keeps the selection its click made.
    if (kind == ShortcutKind::Folder)
        SelectFolderShortcut(options.selection(), name);
    LookUpAndShow(app, options, kind, name);
}

void ShowDatabaseShortcutProperties(Application& app, OptionsAccess& options, ShortcutKind kind,
                                    const QString& name) {
    if (kind == ShortcutKind::Folder)
        SelectFolderShortcut(options.selection(), name);
    else
        SelectWebShortcut(options.selection(), name);
    LookUpAndShow(app, options, kind, name);
}

void DeleteDatabaseShortcut(Application& app, OptionsAccess& options) {
    const ShortcutKind kind = ShortcutKindFrom(options.selection().SelectedKind);
    const QString name = NameOfKind(options, kind);
    if (app.messageBoxes().show(QStringLiteral("Are you sure you want to delete: (") + name + QStringLiteral(")?"),
                                QStringLiteral("Delete Shortcut"), Buttons::OkCancel, Icon::None,
                                options.widget()) != Answer::Ok)
        return;
    // A deletion reloads the lists itself.
    if (DeleteShortcutRecord(app, kind, name) == DeleteResult::NotSaved)
        ShowDatabaseNotSaved(app, kind);
}

void ExecuteDatabaseShortcut(Application& app, OptionsAccess& options) {
    QString& selected = options.selection().SelectedShortcut;
    const bool folder = selected.startsWith(FolderPrefix);
    if (!folder && !selected.startsWith(WebPrefix))
        return;
    const QString name = selected.mid(FolderPrefix.size());
    EnterInstallDir(app);
    const bool available = folder ? ExecuteFolder(app, options, name) : ExecuteWeb(app, options, name);
    // Executing again needs a new click on the shortcut.
    selected = available ? QString() : name;
}

}  // namespace launcher
