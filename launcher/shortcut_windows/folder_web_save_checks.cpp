/*
 * Decides whether the name and the path or URL of a folder or web shortcut may be saved, and words
 * the refusal if not. FirstSaveProblem runs the checks in a fixed order and stops at the first
 * failure, so the user sees one message at a time. Nothing is shown or changed here; the caller
 * displays the returned problem.
 */
#include "launcher/shortcut_windows/folder_web_save_checks.h"

#include "launcher/flows/database_flows.h"
#include "launcher/stores/shortcut_database.h"

namespace launcher {

using platform::ui::Icon;

namespace {

// The first three checks carry the plural title; the value's form check the window's own.
QString CheckTitle(ShortcutKind kind) {
    return kind == ShortcutKind::Web ? QStringLiteral("Web Shortcuts") : QStringLiteral("Folder Shortcuts");
}

QString EmptyValueMessage(ShortcutKind kind) {
    return kind == ShortcutKind::Web ? QStringLiteral("No URL address has been entered")
                                     : QStringLiteral("No folder path has been entered");
}

// A drive letter first: the second character is the colon. The path is not trimmed.
std::optional<SaveProblem> FolderPathProblem(const QString& path) {
    // The size test guards at(1), which needs a valid index. "C:\Docs" passes; " C:\Docs" fails,
    // because its leading space puts the C at index 1.
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':'))
        return std::nullopt;
    return SaveProblem{QStringLiteral("You must enter a drive name before your folder path"),
                       SaveQuestionTitle(ShortcutKind::Folder), Icon::Critical};
}

// Exactly "http:" or "ftp:/" first, in lower case.
std::optional<SaveProblem> WebAddressProblem(const QString& url) {
    const QString start = url.left(5);
    if (start == QLatin1String("http:") || start == QLatin1String("ftp:/"))
        return std::nullopt;
    return SaveProblem{QStringLiteral("You must use a http or ftp site in your URL address."),
                       SaveQuestionTitle(ShortcutKind::Web), Icon::Critical};
}

std::optional<SaveProblem> StorableProblem(const QString& text) {
    const auto problem = ShortcutTextProblem(text);
    if (!problem)
        return std::nullopt;
    return SaveProblem{*problem, StoreMessageTitle, Icon::Exclamation};
}

}  // namespace

QString SaveQuestionTitle(ShortcutKind kind) {
    return kind == ShortcutKind::Web ? QStringLiteral("Web Shortcut") : QStringLiteral("Folder Shortcut");
}

std::optional<SaveProblem> FirstSaveProblem(ShortcutKind kind, const QString& name, const QString& value) {
    if (name.isEmpty())
        return SaveProblem{QStringLiteral("No shortcut name has been entered"), CheckTitle(kind), Icon::Exclamation};
    if (name.contains(QLatin1Char(':')))
        return SaveProblem{QStringLiteral("Your shortcut name must not contain colons"), CheckTitle(kind),
                           Icon::Exclamation};
    // Tested before the form check, so an empty box gets its own message instead of the one about
    // a drive or site.
    if (value.isEmpty())
        return SaveProblem{EmptyValueMessage(kind), CheckTitle(kind), Icon::Exclamation};
    if (auto problem = kind == ShortcutKind::Web ? WebAddressProblem(value) : FolderPathProblem(value))
        return problem;
    if (auto problem = StorableProblem(name))
        return problem;
    // The last check's result is the overall result: nothing means that every check has passed.
    return StorableProblem(value);
}

}  // namespace launcher
