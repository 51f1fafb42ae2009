#pragma once
// The questions around the folder and web shortcut databases: the missing-database flow, the
// overwrite question and the refusals, in the order the windows and the Options commands ask
// them, over the stores' plain operations.

#include "launcher/stores/database_text.h"
#include "launcher/stores/shortcut_kind.h"

#include <QString>

#include <optional>

namespace launcher {

class OptionsLink;
class Services;

// ---- messages the windows show for failures of these operations ---------------------------

inline const QString StoreMessageTitle = QStringLiteral("Velmo Strell");
// Refusal of a typed name, path or address that a data file cannot hold.
inline const QString DoubleQuoteMessage =
    QStringLiteral("Shortcut names, paths and addresses cannot contain a double quote (\").");
inline const QString NotInCodePageMessage = QStringLiteral(
    "Shortcut names, paths and addresses can only use the characters of the Western European "
    "(Windows-1252) character set.");

// Why a typed name, path or address cannot be stored (the message text), or nothing.
std::optional<QString> ShortcutTextProblem(const QString& text);
// Shows the problem, if any (OK, exclamation icon, title StoreMessageTitle); true when the
// text can be stored. The windows call this where the user typed the text.
bool CheckShortcutText(Services& services, const QString& text);

// A database whose file exists but cannot be read or is not in the database layout: shown by
// add, rename and delete, which then leave the file as it is.
QString DatabaseUnreadableMessage(ShortcutKind kind);
// A write that failed ("... could not be saved"): the windows show it for a NotSaved result.
QString DatabaseNotSavedMessage(ShortcutKind kind);
void ShowDatabaseNotSaved(Services& services, ShortcutKind kind);  // OK, exclamation icon

// ---- the missing-database flow -------------------------------------------------------------

enum class DatabaseAvailability { Available, Unavailable };

// When the file is not in the install directory, offers to find it with the file picker
// (database mode) and copies the file picked into place.
DatabaseAvailability EnsureDatabase(Services& services, ShortcutKind kind);

// ---- operations ----------------------------------------------------------------------------

// The launch lookup. unavailable: the missing-database flow ended without a database (it has
// shown its message); otherwise value is the value part of the first acceptable record, or
// nothing. Folder candidates go through folderTest; web ones must be http:// or ftp://.
struct LookUpResult {
    bool available = false;
    std::optional<QString> value;
};
LookUpResult LookUpShortcut(Services& services, ShortcutKind kind, const QString& typedName,
                            const CandidateTest& folderTest = {});

// The overwrite question on a text already read. Overwrite: the user said Yes and the found
// record has been removed from the text.
enum class NameCheck { Free, Overwrite, Declined };
NameCheck NameTakenCheck(Services& services, ShortcutKind kind, DatabaseText& text, const QString& newName,
                         const std::optional<QString>& oldName = std::nullopt);

// Added: written and the Options window's lists reloaded. Declined: the overwrite question
// was answered No. Refused: a message has been shown (text that cannot be stored, an existing
// file that cannot be read safely); nothing written. NotSaved: the write failed; the caller
// shows DatabaseNotSavedMessage.
enum class AddResult { Added, Declined, Refused, NotSaved };
// heldText is the text the window read when it opened; it is used when the database stays
// unavailable and is replaced by the text read and then the text written.
AddResult AddShortcutRecord(Services& services, OptionsLink& lists, ShortcutKind kind, const QString& name,
                            const QString& value, DatabaseText& heldText);

enum class RenameResult { Done, Declined, NotFound, Unavailable, Refused, NotSaved };
RenameResult RenameShortcutRecord(Services& services, OptionsLink& lists, ShortcutKind kind,
                                  const QString& oldName, const QString& newName);

enum class DeleteResult { Deleted, NotFound, Unavailable, Refused, NotSaved };
DeleteResult DeleteShortcutRecord(Services& services, OptionsLink& lists, ShortcutKind kind, const QString& name);

}  // namespace launcher
