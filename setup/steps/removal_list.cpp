/*
 * Picks out of a folder listing the names the removal may delete. RemovalList takes two listings:
 * the candidates by pattern, and a case-folded set of the folder's names. MadeByLauncher tests
 * each candidate against that set, so a shortcut file counts only while its companions are still
 * in the folder.
 */
#include "setup/steps/removal_list.h"

#include "platform/dosfs/dosfs.h"

#include <QSet>

namespace setup {

namespace {

const QString ShortcutTargetSuffix = QStringLiteral(".ex");
const QString PasswordSuffix = QStringLiteral(".pas");
const QString DataFileSuffix = QStringLiteral(".vlm");

bool HasExtension(const QString& name) { return name.contains(QLatin1Char('.')); }

// Names compared without regard to case, as the file system does.
class FolderNames {
public:
    explicit FolderNames(const QStringList& names) {
        for (const QString& name : names)
            folded_.insert(name.toLower());
    }
    bool contains(const QString& name) const { return folded_.contains(name.toLower()); }

private:
    QSet<QString> folded_;
};

// "notes" counts when both "notes" and "notes.ex" are present. The empty test covers names that
// ShortcutOf did not match as well as a file called just ".ex".
bool IsFileShortcut(const FolderNames& names, const QString& shortcut) {
    return !shortcut.isEmpty() && !HasExtension(shortcut) && names.contains(shortcut) &&
           names.contains(shortcut + ShortcutTargetSuffix);
}

// The shortcut a companion file belongs to, when the name ends in the suffix.
QString ShortcutOf(const QString& name, const QString& suffix) {
    if (!name.endsWith(suffix, Qt::CaseInsensitive))
        return QString();
    return name.left(name.size() - suffix.size());
}

// "Game.pas" is cut to "Game" and accepted only if "game" and "game.ex" are in the set.
// "my.game.ex" is cut to "my.game", which has a dot and is therefore kept.
bool MadeByLauncher(const FolderNames& names, const QString& name) {
    if (name.endsWith(DataFileSuffix, Qt::CaseInsensitive))
        return true;
    if (!HasExtension(name))
        return IsFileShortcut(names, name);
    return IsFileShortcut(names, ShortcutOf(name, ShortcutTargetSuffix)) ||
           IsFileShortcut(names, ShortcutOf(name, PasswordSuffix));
}

}  // namespace

QStringList RemovalList(const platform::dosfs::DosFs& fs, const QString& installDir) {
    const QStringList candidates = fs.fileList(installDir, QStringLiteral("*;*.ex;*.pas;*.vlm"), true);
    // The set needs names without a dot as well, since IsFileShortcut looks up the bare shortcut
    // name; DOS matching includes them in "*.*".
    const FolderNames names(fs.fileList(installDir, QStringLiteral("*.*"), true));
    QStringList list;
    for (const QString& name : candidates) {
        if (MadeByLauncher(names, name))
            list.append(name);
    }
    return list;
}

}  // namespace setup
