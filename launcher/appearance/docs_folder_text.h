#pragma once
// Whether a typed documents folder can be kept in docs.vlm, and the refusal the user sees.

#include <QString>

#include <optional>

namespace launcher {

inline const QString DocsFolderMessageTitle = QStringLiteral("Velmo Strell");
inline const QString DocsFolderDoubleQuoteMessage =
    QStringLiteral("The documents folder cannot contain a double quote (\").");
inline const QString DocsFolderNotInCodePageMessage = QStringLiteral(
    "The documents folder can only use the characters of the Western European (Windows-1252) "
    "character set.");
// docs.vlm could not be written (a full disk): the folder holds for this run only.
inline const QString DocsFolderNotSavedMessage =
    QStringLiteral("The documents folder could not be saved. It is used only until Velmo Strell is closed.");

// The message text when the folder cannot be stored, or nothing when it can.
std::optional<QString> DocsFolderProblem(const QString& folder);

}  // namespace launcher
