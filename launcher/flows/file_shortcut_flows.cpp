/*
 * Puts the user-facing checks and messages around file shortcuts. A name passes a form check, then
 * a probe against the install folder, and then a verdict function turns what the probe found into
 * a question, a refusal or acceptance. New and renamed names share the first two steps but have
 * verdicts of their own. Saving is a separate call that repeats the form check but asks no
 * overwrite question, so CheckNewName belongs before it.
 */
#include "launcher/flows/file_shortcut_flows.h"

#include "launcher/app/services.h"
#include "launcher/flows/database_flows.h"

namespace launcher {

using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

namespace {

const QString CommandNamesTitle = QStringLiteral("Command names");
const QString ShortcutNamesTitle = QStringLiteral("Shortcut names");
const QString SubfolderMessage = QStringLiteral("Shortcut name has the same name as a Velmo Strell subfolder");

void Refuse(Services& services, const QString& text, const QString& title) {
    ShowMessage(services, text, title, Buttons::Ok, Icon::Critical);
}

// Shows the refusal itself, so a caller that gets false returns without another message.
bool UsableName(Services& services, const QString& name) {
    if (UsableShortcutName(name))
        return true;
    Refuse(services, UnusableNameMessage, ShortcutNamesTitle);
    return false;
}

// A probe that could not be made has its message; true when it was made.
bool ProbeMade(Services& services, const NameProbe& probe) {
    const InstallFolder at = InstallFolderOf(services);
    // Each failed outcome shows one message and falls out to the false below. Only Probed means
    // that the other fields may be used for a verdict.
    switch (probe.outcome) {
    case NameProbe::Outcome::Probed:
        return true;
    case NameProbe::Outcome::UnusableName:
        Refuse(services, UnusableNameMessage, ShortcutNamesTitle);
        break;
    case NameProbe::Outcome::ProbeFolderMissing:
        Refuse(services, ProbeFolderMessage(at), ShortcutNamesTitle);
        break;
    case NameProbe::Outcome::ProbeFolderReadOnly:
        Refuse(services, ProbeFolderNotWritableMessage(at), ShortcutNamesTitle);
        break;
    }
    return false;
}

// Expects a probe whose outcome is Probed. The tests run in order and stop at the first refusal,
// so the user sees at most one refusal, and the full stop test counts only when nothing before it
// refused.
NameVerdict NewNameVerdict(Services& services, const NameProbe& probe) {
    const NameInInstallDir& existing = probe.existing;
    if (existing.file &&
        ShowMessage(services, QStringLiteral("This shortcut name already exists, do you want to overwrite it?"),
                    ShortcutNamesTitle, Buttons::YesNo, Icon::None) != Answer::Yes)
        return NameVerdict::Refused;
    if (existing.folder || (existing.file && !existing.hidden)) {
        Refuse(services, SubfolderMessage, CommandNamesTitle);
        return NameVerdict::Refused;
    }
    if (!probe.listed) {
        Refuse(services, QStringLiteral("Command names cannot have full stops"), CommandNamesTitle);
        return NameVerdict::Refused;
    }
    return NameVerdict::Accepted;
}

// A rename never offers to overwrite: a name already held by a file is refused outright, where a
// new name first leads to a question. The first matching test decides the message.
NameVerdict RenamedNameVerdict(Services& services, const NameProbe& probe) {
    if (probe.existing.file) {
        Refuse(services, QStringLiteral("This name has the same name as another file shortcut"), ShortcutNamesTitle);
        return NameVerdict::Refused;
    }
    if (probe.existing.folder) {
        Refuse(services, SubfolderMessage, ShortcutNamesTitle);
        return NameVerdict::Refused;
    }
    if (!probe.listed) {
        Refuse(services, QStringLiteral("Shortcut names cannot have full stops"), CommandNamesTitle);
        return NameVerdict::Refused;
    }
    return NameVerdict::Accepted;
}

}  // namespace

QString ProbeFolderMessage(const InstallFolder& at) {
    return QStringLiteral("Velmo Strell cannot check shortcut names: the folder ") + ProbeFolder(at) +
           QStringLiteral(" is missing and could not be created.");
}

QString ProbeFolderNotWritableMessage(const InstallFolder& at) {
    return QStringLiteral("Velmo Strell cannot check shortcut names: nothing can be written in the folder ") +
           ProbeFolder(at) + QStringLiteral(".");
}

void ShowFileShortcutNotSaved(Services& services) {
    ShowMessage(services, FileShortcutNotSavedMessage, StoreMessageTitle, Buttons::Ok, Icon::Exclamation);
}

// None of the other checks here calls this one, so a caller that wants preset command names kept
// out has to call it as well.
NameVerdict CheckReservedName(Services& services, const QString& name) {
    if (!IsReservedName(name))
        return NameVerdict::Accepted;
    Refuse(services, QStringLiteral("Shortcut name selected is a VS command"), QStringLiteral("Preset commands"));
    return NameVerdict::Refused;
}

NameVerdict CheckNewName(Services& services, const QString& name) {
    // The form check comes before the probe, so a name that is not usable never reaches the
    // install folder.
    if (!UsableName(services, name))
        return NameVerdict::Refused;
    const NameProbe probe = ProbeNewName(InstallFolderOf(services), name);
    if (!ProbeMade(services, probe))
        return NameVerdict::Refused;
    return NewNameVerdict(services, probe);
}

NameVerdict CheckRenamedName(Services& services, const QString& oldName, const QString& newName) {
    // The old name is checked too, because both names are handed to the probe. The test stops at
    // the first bad one, so two bad names still give one message.
    if (!UsableName(services, oldName) || !UsableName(services, newName))
        return NameVerdict::Refused;
    const NameProbe probe = ProbeRenamedName(InstallFolderOf(services), oldName, newName);
    if (!ProbeMade(services, probe))
        return NameVerdict::Refused;
    return RenamedNameVerdict(services, probe);
}

SaveResult SaveFileShortcut(Services& services, const QString& name, const QString& targetPath,
                            const std::optional<QString>& password, const PasswordStore& storePassword) {
    // The name is normalized once, and the checks and the write all use that result, so what was
    // checked is what gets stored.
    const QString n = NormalizedShortcutName(name);
    // The target is trimmed only for this check; WriteFileShortcut is given the path as it came in
    // and the password store to use.
    if (!UsableName(services, n) || !CheckShortcutText(services, n) ||
        !CheckShortcutText(services, targetPath.trimmed()))
        return SaveResult::Refused;
    // Only Written goes on to the confirmation. The other two return with no message from here:
    // for NotSaved the caller has ShowFileShortcutNotSaved to tell the user.
    switch (WriteFileShortcut(InstallFolderOf(services), n, targetPath, password, storePassword)) {
    case WriteResult::Written:
        break;
    case WriteResult::Refused:
        return SaveResult::Refused;
    case WriteResult::NotWritten:
        return SaveResult::NotSaved;
    }
    ShowMessage(services, QStringLiteral("File shortcut has been saved"), QStringLiteral("Shortcut Saved"),
                Buttons::Ok, Icon::None);
    return SaveResult::Saved;
}

}  // namespace launcher
