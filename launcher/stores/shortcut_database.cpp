#include "launcher/stores/shortcut_database.h"

#include "launcher/app/application.h"
#include "launcher/stores/database_file.h"
#include "common/onevalue/one_value.h"
#include "platform/dosfs/dosfs.h"
#include "platform/ui/message_boxes.h"

namespace launcher {

using platform::dosfs::joinPath;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

namespace {

const QString MissingTitle = QStringLiteral("Database Missing");
const QString DatabasePickerMode = QStringLiteral("Form1");

void showFailure(Application& app, ShortcutKind kind) {
    ShowMessage(app, DatabaseFailureMessage(kind), MissingTitle, Buttons::Ok, Icon::None);
}

// The text of a database about to be changed, or nothing when the file is there but cannot
// be read whole (locked, or not in the layout): writing a changed text back would lose it.
// A missing file gives an empty text, since there is nothing to lose.
std::optional<DatabaseText> readForChange(Application& app, ShortcutKind kind) {
    const QString path = DatabasePath(app, kind);
    if (!app.fs().exists(path))
        return DatabaseText();
    const auto bytes = app.fs().readFile(path);
    if (bytes && IsDatabaseLayout(*bytes))
        return DatabaseTextOf(*bytes);
    ShowMessage(app, DatabaseUnreadableMessage(kind), StoreMessageTitle, Buttons::Ok, Icon::Exclamation);
    return std::nullopt;
}

bool finishChange(Application& app, ShortcutKind kind, const DatabaseText& text) {
    if (!WriteDatabase(app, kind, text))
        return false;
    app.reloadShortcutLists();
    return true;
}

}  // namespace

std::optional<QString> ShortcutTextProblem(const QString& text) {
    const auto problem = onevalue::CheckStorable(text);
    if (!problem)
        return std::nullopt;
    return *problem == onevalue::ValueProblem::DoubleQuote ? DoubleQuoteMessage : NotInCodePageMessage;
}

bool CheckShortcutText(Application& app, const QString& text) {
    const auto problem = ShortcutTextProblem(text);
    if (problem)
        ShowMessage(app, *problem, StoreMessageTitle, Buttons::Ok, Icon::Exclamation);
    return !problem;
}

QString DatabaseUnreadableMessage(ShortcutKind kind) {
    return (kind == ShortcutKind::Web ? QStringLiteral("The web shortcut database webname.vlm")
                                      : QStringLiteral("The folder shortcut database dirname.vlm")) +
           QStringLiteral(" cannot be read, so it has been left as it is and nothing was changed.");
}

QString DatabaseNotSavedMessage(ShortcutKind kind) {
    return kind == ShortcutKind::Web ? QStringLiteral("The web shortcut database could not be saved.")
                                     : QStringLiteral("The folder shortcut database could not be saved.");
}

void ShowDatabaseNotSaved(Application& app, ShortcutKind kind) {
    ShowMessage(app, DatabaseNotSavedMessage(kind), StoreMessageTitle, Buttons::Ok, Icon::Exclamation);
}

QString DatabasePath(Application& app, ShortcutKind kind) {
    return joinPath(app.state().InstallDir, DatabaseFileName(kind));
}

DatabaseAvailability EnsureDatabase(Application& app, ShortcutKind kind) {
    EnterInstallDir(app);
    if (!app.fs().dirNames(DatabasePath(app, kind)).isEmpty())
        return DatabaseAvailability::Available;

    const QString question = MissingDatabaseQuestionStart(kind) + app.state().InstallDir.toUpper() +
                             QStringLiteral(". Do you want to find it yourself?");
    if (ShowMessage(app, question, MissingTitle, Buttons::YesNo, Icon::None) != Answer::Yes) {
        showFailure(app, kind);
        return DatabaseAvailability::Unavailable;
    }

    // A result left by an earlier use of the picker must not count as this choice.
    LauncherState& state = app.state();
    state.PickerResultFolder.clear();
    state.PickerResultFile.clear();
    state.PickerMode() = DatabasePickerMode;
    app.showFilePicker(DatabasePickerCaption(kind));

    if (state.PickerResultFile != DatabaseFileName(kind)) {
        showFailure(app, kind);
        return DatabaseAvailability::Unavailable;
    }
    // A bare name (no folder part) is taken from the current folder. A failed copy is not
    // reported: the read that follows takes whatever is there.
    EnterInstallDir(app);
    app.fs().copyFile(joinPath(state.PickerResultFolder, state.PickerResultFile), DatabasePath(app, kind));
    EnterInstallDir(app);
    return DatabaseAvailability::Available;
}

DatabaseText ReadDatabase(Application& app, ShortcutKind kind) {
    EnterInstallDir(app);
    const auto bytes = app.fs().readFile(DatabasePath(app, kind));
    return bytes ? DatabaseTextOf(*bytes) : DatabaseText();
}

bool WriteDatabase(Application& app, ShortcutKind kind, const DatabaseText& text) {
    EnterInstallDir(app);
    const auto bytes = DatabaseFileBytes(text);
    return bytes && app.fs().writeFile(DatabasePath(app, kind), *bytes);
}

LookUpResult LookUpShortcut(Application& app, ShortcutKind kind, const QString& typedName,
                            const CandidateTest& folderTest) {
    if (EnsureDatabase(app, kind) == DatabaseAvailability::Unavailable)
        return {false, std::nullopt};
    const CandidateTest accept = kind == ShortcutKind::Web ? CandidateTest(IsWebAddress) : folderTest;
    return {true, FirstAcceptedCandidate(ReadDatabase(app, kind), typedName, accept)};
}

NameCheck NameTakenCheck(Application& app, ShortcutKind kind, DatabaseText& text, const QString& newName,
                         const std::optional<QString>& oldName) {
    const auto found = FindShortcutRecord(kind, text, newName);
    if (!found || (oldName && *oldName == newName))
        return NameCheck::Free;
    if (ShowMessage(app, OverwriteQuestion(kind), OverwriteQuestionTitle(kind), Buttons::YesNo, Icon::None) != Answer::Yes)
        return NameCheck::Declined;
    text = RemoveRecord(text, *found);
    return NameCheck::Overwrite;
}

AddResult AddShortcutRecord(Application& app, ShortcutKind kind, const QString& name, const QString& value,
                            DatabaseText& heldText) {
    if (!CheckShortcutText(app, name) || !CheckShortcutText(app, value))
        return AddResult::Refused;
    DatabaseText text = heldText;
    const bool available = EnsureDatabase(app, kind) == DatabaseAvailability::Available;
    // Even when the flow ended without a database, a file the plain query missed (a hidden
    // one) must not be written over with the window's text.
    if (available || app.fs().exists(DatabasePath(app, kind))) {
        const auto read = readForChange(app, kind);
        if (!read)
            return AddResult::Refused;
        text = *read;
        heldText = text;
        if (NameTakenCheck(app, kind, text, name) == NameCheck::Declined)
            return AddResult::Declined;
    }
    text = AppendRecord(text, name, value);
    if (!finishChange(app, kind, text))
        return AddResult::NotSaved;
    heldText = text;
    return AddResult::Added;
}

RenameResult RenameShortcutRecord(Application& app, ShortcutKind kind, const QString& oldName,
                                  const QString& newName) {
    if (!CheckShortcutText(app, newName))
        return RenameResult::Refused;
    bool overwrite = false;
    if (EnsureDatabase(app, kind) == DatabaseAvailability::Available) {
        DatabaseText text = ReadDatabase(app, kind);
        const NameCheck check = NameTakenCheck(app, kind, text, newName, oldName);
        if (check == NameCheck::Declined)
            return RenameResult::Declined;
        overwrite = check == NameCheck::Overwrite;
    }
    if (EnsureDatabase(app, kind) == DatabaseAvailability::Unavailable)
        return RenameResult::Unavailable;
    auto read = readForChange(app, kind);
    if (!read)
        return RenameResult::Refused;
    DatabaseText text = *read;
    if (overwrite) {
        if (const auto taken = FindShortcutRecord(kind, text, newName))
            text = RemoveRecord(text, *taken);
    }
    const auto record = FindShortcutRecord(kind, text, oldName);
    if (!record)
        return RenameResult::NotFound;
    text = ReplaceNamePart(kind, text, *record, newName);
    return finishChange(app, kind, text) ? RenameResult::Done : RenameResult::NotSaved;
}

DeleteResult DeleteShortcutRecord(Application& app, ShortcutKind kind, const QString& name) {
    if (EnsureDatabase(app, kind) == DatabaseAvailability::Unavailable)
        return DeleteResult::Unavailable;
    const auto read = readForChange(app, kind);
    if (!read)
        return DeleteResult::Refused;
    const auto record = FindShortcutRecord(kind, *read, name);
    if (!record)
        return DeleteResult::NotFound;
    return finishChange(app, kind, RemoveRecord(*read, *record)) ? DeleteResult::Deleted : DeleteResult::NotSaved;
}

}  // namespace launcher
