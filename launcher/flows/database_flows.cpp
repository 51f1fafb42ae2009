/*
 * Wraps the plain reads and writes of the shortcut databases in the questions and refusals the
 * user sees. Add, rename and delete each make sure the database is there, read it strictly, edit
 * the text in memory and pass it to FinishChange, which writes it and reloads the lists. Launch
 * lookups take the same availability step but a plain read. No state is kept here: the text
 * travels as a value between the steps, and nothing is on disk until FinishChange succeeds.
 */
#include "launcher/flows/database_flows.h"

#include "common/onevalue/one_value.h"
#include "launcher/app/options_link.h"
#include "launcher/app/services.h"
#include "launcher/pickers/file_picker_window.h"
#include "launcher/stores/shortcut_database.h"
#include "platform/dosfs/dosfs.h"

namespace launcher {

using platform::dosfs::JoinPath;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

namespace {

const QString MissingTitle = QStringLiteral("Database Missing");

void ShowFailure(Services& services, ShortcutKind kind) {
    ShowMessage(services, DatabaseFailureMessage(kind), MissingTitle, Buttons::Ok, Icon::None);
}

// The read for changes gives nothing when the file cannot be used, and the message is shown here.
// Callers just return Refused and must not write, or they would replace a file whose contents they
// never saw.
std::optional<DatabaseText> ReadForChange(Services& services, ShortcutKind kind) {
    const auto text = ReadDatabaseForChange(InstallFolderOf(services), kind);
    if (!text)
        ShowMessage(services, DatabaseUnreadableMessage(kind), StoreMessageTitle, Buttons::Ok, Icon::Exclamation);
    return text;
}

// The lists are reloaded only after a successful write, so after a failure they are not refreshed
// with a change that was not stored. No message is shown here: false becomes NotSaved, and the
// caller reports it.
bool FinishChange(Services& services, OptionsLink& lists, ShortcutKind kind, const DatabaseText& text) {
    if (!WriteDatabase(InstallFolderOf(services), kind, text))
        return false;
    lists.reloadShortcutLists();
    return true;
}

}  // namespace

// Only the double quote has a message of its own; every other problem CheckStorable reports gets
// the character set message.
std::optional<QString> ShortcutTextProblem(const QString& text) {
    const auto problem = onevalue::CheckStorable(text);
    if (!problem)
        return std::nullopt;
    return *problem == onevalue::ValueProblem::DoubleQuote ? DoubleQuoteMessage : NotInCodePageMessage;
}

bool CheckShortcutText(Services& services, const QString& text) {
    const auto problem = ShortcutTextProblem(text);
    if (problem)
        ShowMessage(services, *problem, StoreMessageTitle, Buttons::Ok, Icon::Exclamation);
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

void ShowDatabaseNotSaved(Services& services, ShortcutKind kind) {
    ShowMessage(services, DatabaseNotSavedMessage(kind), StoreMessageTitle, Buttons::Ok, Icon::Exclamation);
}

// Asks nothing when the file is listed. Otherwise the user may pick the file; saying No,
// cancelling the picker or picking a file of another name ends in the failure message and
// Unavailable. Callers therefore need no message of their own for that result.
DatabaseAvailability EnsureDatabase(Services& services, ShortcutKind kind) {
    const InstallFolder at = InstallFolderOf(services);
    if (DatabaseListed(at, kind))
        return DatabaseAvailability::Available;

    const QString question = MissingDatabaseQuestionStart(kind) + at.dir.toUpper() +
                             QStringLiteral(". Do you want to find it yourself?");
    if (ShowMessage(services, question, MissingTitle, Buttons::YesNo, Icon::None) != Answer::Yes) {
        ShowFailure(services, kind);
        return DatabaseAvailability::Unavailable;
    }
    const auto picked = RunDatabasePicker(services, DatabasePickerCaption(kind));
    // The picked name must equal the database's file name exactly, case included, so a file chosen
    // for one kind cannot be copied in as the other.
    if (!picked || picked->file != DatabaseFileName(kind)) {
        ShowFailure(services, kind);
        return DatabaseAvailability::Unavailable;
    }
    // A bare name (no folder part) is taken from the install folder.
    CopyDatabaseFrom(at, kind, JoinPath(picked->folder, picked->file));
    return DatabaseAvailability::Available;
}

LookUpResult LookUpShortcut(Services& services, ShortcutKind kind, const QString& typedName,
                            const CandidateTest& folderTest) {
    if (EnsureDatabase(services, kind) == DatabaseAvailability::Unavailable)
        return {false, std::nullopt};
    // folderTest is used for folder shortcuts only; web lookups ignore it and test the address
    // instead.
    const CandidateTest accept = kind == ShortcutKind::Web ? CandidateTest(IsWebAddress) : folderTest;
    return {true, FirstAcceptedCandidate(ReadDatabase(InstallFolderOf(services), kind), typedName, accept)};
}

NameCheck NameTakenCheck(Services& services, ShortcutKind kind, DatabaseText& text, const QString& newName,
                         const std::optional<QString>& oldName) {
    const auto found = FindShortcutRecord(kind, text, newName);
    // A name that matches no record is free, and so is a rename to exactly the same name: with
    // oldName and newName both "docs", the record found is taken as the one being renamed and no
    // question is asked.
    if (!found || (oldName && *oldName == newName))
        return NameCheck::Free;
    if (ShowMessage(services, OverwriteQuestion(kind), OverwriteQuestionTitle(kind), Buttons::YesNo, Icon::None) !=
        Answer::Yes)
        return NameCheck::Declined;
    // Changes the caller's text in memory only. The old record stays on disk until the caller
    // writes the text.
    text = RemoveRecord(text, *found);
    return NameCheck::Overwrite;
}

AddResult AddShortcutRecord(Services& services, OptionsLink& lists, ShortcutKind kind, const QString& name,
                            const QString& value, DatabaseText& heldText) {
    // Both texts are tested before the database is looked for, so an entry that cannot be stored
    // never leads to the missing-database question.
    if (!CheckShortcutText(services, name) || !CheckShortcutText(services, value))
        return AddResult::Refused;
    DatabaseText text = heldText;
    const bool available = EnsureDatabase(services, kind) == DatabaseAvailability::Available;
    // Even when the flow ended without a database, a file the plain query missed (a hidden
    // one) must not be written over with the window's text.
    if (available || DatabaseFileExists(InstallFolderOf(services), kind)) {
        const auto read = ReadForChange(services, kind);
        if (!read)
            return AddResult::Refused;
        text = *read;
        // Updated before the overwrite question, so even when the user declines, the window is
        // left holding what is on disk now.
        heldText = text;
        if (NameTakenCheck(services, kind, text, name) == NameCheck::Declined)
            return AddResult::Declined;
    }
    // Reached with the text just read, less any overwritten record, or with the window's held text
    // when there is no file at all. In that second case the write starts the database from the
    // held text.
    text = AppendRecord(text, name, value);
    if (!FinishChange(services, lists, kind, text))
        return AddResult::NotSaved;
    // Follows the write, so after NotSaved the held text does not contain the new record.
    heldText = text;
    return AddResult::Added;
}

RenameResult RenameShortcutRecord(Services& services, OptionsLink& lists, ShortcutKind kind,
                                  const QString& oldName, const QString& newName) {
    if (!CheckShortcutText(services, newName))
        return RenameResult::Refused;
    bool overwrite = false;
    if (EnsureDatabase(services, kind) == DatabaseAvailability::Available) {
        // This copy serves only the overwrite question. The removal NameTakenCheck makes in it is
        // dropped, and just the answer is kept in overwrite.
        DatabaseText text = ReadDatabase(InstallFolderOf(services), kind);
        const NameCheck check = NameTakenCheck(services, kind, text, newName, oldName);
        if (check == NameCheck::Declined)
            return RenameResult::Declined;
        overwrite = check == NameCheck::Overwrite;
    }
    // An Unavailable from the first call does not end the rename; this second call decides.
    if (EnsureDatabase(services, kind) == DatabaseAvailability::Unavailable)
        return RenameResult::Unavailable;
    auto read = ReadForChange(services, kind);
    if (!read)
        return RenameResult::Refused;
    DatabaseText text = *read;
    // Repeats the removal the user agreed to, now on the text that will be written. The name is
    // looked up again because a record found in the earlier copy need not fit this one.
    if (overwrite) {
        if (const auto taken = FindShortcutRecord(kind, text, newName))
            text = RemoveRecord(text, *taken);
    }
    // The old name is searched for after the removal, so that the record found belongs to the text
    // it is used on. When it is missing, the function returns before any write and the taken
    // record also stays on disk.
    const auto record = FindShortcutRecord(kind, text, oldName);
    if (!record)
        return RenameResult::NotFound;
    text = ReplaceNamePart(kind, text, *record, newName);
    return FinishChange(services, lists, kind, text) ? RenameResult::Done : RenameResult::NotSaved;
}

DeleteResult DeleteShortcutRecord(Services& services, OptionsLink& lists, ShortcutKind kind, const QString& name) {
    if (EnsureDatabase(services, kind) == DatabaseAvailability::Unavailable)
        return DeleteResult::Unavailable;
    const auto read = ReadForChange(services, kind);
    if (!read)
        return DeleteResult::Refused;
    // The record and the removal both refer to the same text just read. A name that is not found
    // ends here, without a write or a reload.
    const auto record = FindShortcutRecord(kind, *read, name);
    if (!record)
        return DeleteResult::NotFound;
    return FinishChange(services, lists, kind, RemoveRecord(*read, *record)) ? DeleteResult::Deleted
                                                                             : DeleteResult::NotSaved;
}

}  // namespace launcher
