#include "launcher/options/database_shortcut_commands.h"

#include "launcher/app/options_link.h"
#include "launcher/app/services.h"
#include "launcher/app/shortcut_openers.h"
#include "launcher/flows/database_flows.h"
#include "launcher/options/options_roles.h"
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

void ShowFailure(Services& services, OptionsAccess& options, const QString& text) {
    services.messageBoxes().show(text, QStringLiteral("Velmo Strell"), Buttons::Ok, Icon::Exclamation, options.widget());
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
void LookUpAndShow(const OptionsRoles& roles, OptionsAccess& options, ShortcutKind kind, const QString& name) {
    const CandidateTest accept = kind == ShortcutKind::Web ? CandidateTest(IsWebAddress) : StartsWithDriveLetter;
    if (const auto value = FirstAcceptedCandidate(ReadDatabase(InstallFolderOf(roles.services), kind), name, accept))
        options.selection().SelectedLocation = *value;
    roles.shortcuts.showShortcutPropertiesWindow();
}

// The first name a directory query gives for the path, folders included.
QString FirstQueryName(Services& services, const QString& path) {
    platform::dosfs::DirQuery query;
    return query.first(services.fs(), path, platform::dosfs::Directory);
}

void StartFileManager(Services& services, const QString& folder) {
    EnterInstallDir(services);  // a relative folder is taken from the install directory
    services.shell().startProgram(QStringLiteral("c:\\windows\\explorer.exe ") + folder);
}

// false when the missing-database flow ended without a database.
bool ExecuteFolder(Services& services, OptionsAccess& options, const QString& name) {
    if (FirstQueryName(services, name).size() > 2) {
        StartFileManager(services, name);
        return true;
    }
    const auto folderExists = [&services](const QString& candidate) { return FirstQueryName(services, candidate).size() > 2; };
    const LookUpResult found = LookUpShortcut(services, ShortcutKind::Folder, name, folderExists);
    if (!found.available)
        return false;
    if (found.value)
        StartFileManager(services, *found.value);
    else
        ShowFailure(services, options, QStringLiteral("This folder does not exist"));
    return true;
}

bool ExecuteWeb(Services& services, OptionsAccess& options, const QString& name) {
    const LookUpResult found = LookUpShortcut(services, ShortcutKind::Web, name);
    if (!found.available)
        return false;
    if (found.value)
        services.shell().shellExecute(options.widget(), *found.value);
    else
        ShowFailure(services, options, QStringLiteral("This web page does not exist"));
    return true;
}

}  // namespace

void ShowDatabaseShortcutPropertiesFromPopup(const OptionsRoles& roles, OptionsAccess& options) {
    const ShortcutKind kind = ShortcutKindFrom(options.selection().SelectedKind);
    const QString name = NameOfKind(options, kind);
    // A web name keeps the selection its click made.
    if (kind == ShortcutKind::Folder)
        SelectFolderShortcut(options.selection(), name);
    LookUpAndShow(roles, options, kind, name);
}

void ShowDatabaseShortcutProperties(const OptionsRoles& roles, OptionsAccess& options, ShortcutKind kind,
                                    const QString& name) {
    if (kind == ShortcutKind::Folder)
        SelectFolderShortcut(options.selection(), name);
    else
        SelectWebShortcut(options.selection(), name);
    LookUpAndShow(roles, options, kind, name);
}

void DeleteDatabaseShortcut(const OptionsRoles& roles, OptionsAccess& options) {
    Services& services = roles.services;
    const ShortcutKind kind = ShortcutKindFrom(options.selection().SelectedKind);
    const QString name = NameOfKind(options, kind);
    if (services.messageBoxes().show(QStringLiteral("Are you sure you want to delete: (") + name + QStringLiteral(")?"),
                                QStringLiteral("Delete Shortcut"), Buttons::OkCancel, Icon::None,
                                options.widget()) != Answer::Ok)
        return;
    // A deletion reloads the lists itself.
    if (DeleteShortcutRecord(services, roles.lists, kind, name) == DeleteResult::NotSaved)
        ShowDatabaseNotSaved(services, kind);
}

void ExecuteDatabaseShortcut(const OptionsRoles& roles, OptionsAccess& options) {
    Services& services = roles.services;
    QString& selected = options.selection().SelectedShortcut;
    const bool folder = selected.startsWith(FolderPrefix);
    if (!folder && !selected.startsWith(WebPrefix))
        return;
    const QString name = selected.mid(FolderPrefix.size());
    EnterInstallDir(services);
    const bool available = folder ? ExecuteFolder(services, options, name) : ExecuteWeb(services, options, name);
    // Executing again needs a new click on the shortcut.
    selected = available ? QString() : name;
}

}  // namespace launcher
