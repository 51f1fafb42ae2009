#include "launcher/stores/file_shortcut_store.h"

#include "common/onevalue/one_value.h"
#include "launcher/app/application.h"
#include "launcher/stores/shortcut_database.h"
#include "platform/dosfs/dosfs.h"
#include "platform/ui/message_boxes.h"

#include <algorithm>
#include <array>
#include <functional>

namespace launcher {

using platform::dosfs::DosFs;
using platform::dosfs::joinPath;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

namespace {

const QString CommandNamesTitle = QStringLiteral("Command names");
// Probes test names only: an empty probe file needs no room, so a full disk does not stop
// them (the save after them reports that).
const QByteArray ProbeBytes;
const QString ShortcutNamesTitle = QStringLiteral("Shortcut names");
const QString SubfolderMessage = QStringLiteral("Shortcut name has the same name as a Velmo Strell subfolder");

void refuse(Application& app, const QString& text, const QString& title) {
    ShowMessage(app, text, title, Buttons::Ok, Icon::Critical);
}

QString normalised(const QString& name) { return name.trimmed().toLower(); }

// A name the file system can hold as one file name; anything else is never used in a path.
bool usableName(Application& app, const QString& name) {
    if (platform::dosfs::isValidFileName(name))
        return true;
    refuse(app, UnusableNameMessage, ShortcutNamesTitle);
    return false;
}

// The host removes hidden and read-only files alike; clearing the attributes first would
// leave a visible file behind if the program died between the two steps.
bool removeHiddenFile(DosFs& fs, const QString& path) {
    if (!fs.isFile(path))
        return true;
    return fs.removeFile(path);
}

// The listing rule: files without an extension, hidden ones included, system ones not.
QStringList filesWithoutExtension(const DosFs& fs, const QString& folder) {
    QStringList names = fs.fileList(folder, QStringLiteral("*.*"), true);
    names.removeIf([](const QString& name) { return name.contains(QLatin1Char('.')); });
    return names;
}

// What stands in the install directory under a shortcut name.
struct NameInInstallDir {
    bool file = false;     // hidden files included
    bool folder = false;
    bool hidden = false;
};

NameInInstallDir lookAt(Application& app, const QString& name) {
    const auto attributes = app.fs().attributes(ShortcutMainFile(app, name));
    if (!attributes)
        return {};
    const bool folder = *attributes & platform::dosfs::Directory;
    return {!folder, folder, (*attributes & platform::dosfs::Hidden) != 0};
}

// Whether a probe file of a plain name can be made in the probe folder (and is gone again).
bool probeFolderTakesFiles(DosFs& fs, const QString& folder) {
    const QString plain = joinPath(folder, QStringLiteral("probe"));
    if (!fs.writeFile(plain, QByteArray()))
        return false;
    fs.removeFile(plain);
    return true;
}

// Makes the probe file in vmx with make(); when that fails, re-creates a missing vmx and
// tries once more. A second failure ends the probe with a message; false then.
bool makeProbeFile(Application& app, const std::function<bool()>& make) {
    DosFs& fs = app.fs();
    const QString folder = ProbeFolder(app);
    EnterInstallDir(app);
    if (fs.changeFolder(folder) && make())
        return true;
    if (!fs.isFolder(folder)) {
        EnterInstallDir(app);
        fs.makeFolder(folder);
    }
    if (fs.changeFolder(folder) && make())
        return true;
    EnterInstallDir(app);
    if (!fs.isFolder(folder))
        refuse(app, ProbeFolderMessage(app), ShortcutNamesTitle);
    else if (probeFolderTakesFiles(fs, folder))
        refuse(app, UnusableNameMessage, ShortcutNamesTitle);  // the name is the trouble
    else
        refuse(app, ProbeFolderNotWritableMessage(app), ShortcutNamesTitle);
    return false;
}

// The full-stop test: the probe file passes the listing rule in the probe folder.
bool probeFileListed(Application& app, const QString& name) {
    return filesWithoutExtension(app.fs(), ProbeFolder(app)).contains(name, Qt::CaseInsensitive);
}

void endProbe(Application& app, const QString& probeFile) {
    removeHiddenFile(app.fs(), probeFile);
    EnterInstallDir(app);
}

NameVerdict newNameVerdict(Application& app, const QString& name) {
    const NameInInstallDir existing = lookAt(app, name);
    if (existing.file &&
        ShowMessage(app, QStringLiteral("This shortcut name already exists, do you want to overwrite it?"),
             ShortcutNamesTitle, Buttons::YesNo, Icon::None) != Answer::Yes)
        return NameVerdict::Refused;
    if (existing.folder || (existing.file && !existing.hidden)) {
        refuse(app, SubfolderMessage, CommandNamesTitle);
        return NameVerdict::Refused;
    }
    if (!probeFileListed(app, name)) {
        refuse(app, QStringLiteral("Command names cannot have full stops"), CommandNamesTitle);
        return NameVerdict::Refused;
    }
    return NameVerdict::Accepted;
}

NameVerdict renamedNameVerdict(Application& app, const QString& newName) {
    const NameInInstallDir existing = lookAt(app, newName);
    if (existing.file) {
        refuse(app, QStringLiteral("This name has the same name as another file shortcut"), ShortcutNamesTitle);
        return NameVerdict::Refused;
    }
    if (existing.folder) {
        refuse(app, SubfolderMessage, ShortcutNamesTitle);
        return NameVerdict::Refused;
    }
    if (!probeFileListed(app, newName)) {
        refuse(app, QStringLiteral("Shortcut names cannot have full stops"), CommandNamesTitle);
        return NameVerdict::Refused;
    }
    return NameVerdict::Accepted;
}

bool writeHiddenLine(DosFs& fs, const QString& path, const QString& value) {
    // The whole file is replaced at once, hidden from the start: clearing the old file's
    // attributes first would leave it visible if the program died before the write.
    // Quoted when the value holds a comma, so that it reads back whole; so is a target folder
    // whose name ends in a blank, which a plain line would lose.
    std::optional<QByteArray> bytes = onevalue::EncodeValue(value);
    if (bytes && !value.isEmpty() && onevalue::ReadField(*bytes) != value)
        bytes = onevalue::QuotedForm(value);
    return bytes && fs.writeFile(path, *bytes, platform::dosfs::Hidden);
}

}  // namespace

QString ProbeFolderMessage(Application& app) {
    return QStringLiteral("Velmo Strell cannot check shortcut names: the folder ") + ProbeFolder(app) +
           QStringLiteral(" is missing and could not be created.");
}

QString ProbeFolderNotWritableMessage(Application& app) {
    return QStringLiteral("Velmo Strell cannot check shortcut names: nothing can be written in the folder ") +
           ProbeFolder(app) + QStringLiteral(".");
}

void ShowFileShortcutNotSaved(Application& app) {
    ShowMessage(app, FileShortcutNotSavedMessage, StoreMessageTitle, Buttons::Ok, Icon::Exclamation);
}

QString ProbeFolder(Application& app) { return joinPath(app.state().InstallDir, QStringLiteral("vmx")); }

QString ShortcutMainFile(Application& app, const QString& name) { return joinPath(app.state().InstallDir, name); }

QString ShortcutTargetFile(Application& app, const QString& name) {
    return ShortcutMainFile(app, name + QStringLiteral(".ex"));
}

QString ShortcutPasswordFile(Application& app, const QString& name) {
    return ShortcutMainFile(app, name + QStringLiteral(".pas"));
}

NameVerdict CheckReservedName(Application& app, const QString& name) {
    static const std::array<QString, 10> reserved = {
        QStringLiteral("exit"),    QStringLiteral("help"),    QStringLiteral("new file"),
        QStringLiteral("support"), QStringLiteral("edit file"), QStringLiteral("new dir"),
        QStringLiteral("new web"), QStringLiteral("display"), QStringLiteral("docs"),
        QStringLiteral("edit docs")};
    const QString n = normalised(name);
    const bool isCommand = std::find(reserved.begin(), reserved.end(), n) != reserved.end() ||
                           n.startsWith(QLatin1String("dir ")) || n.startsWith(QLatin1String("web "));
    if (!isCommand)
        return NameVerdict::Accepted;
    refuse(app, QStringLiteral("Shortcut name selected is a VS command"), QStringLiteral("Preset commands"));
    return NameVerdict::Refused;
}

NameVerdict ProbeNewName(Application& app, const QString& name) {
    const QString n = normalised(name);
    if (!usableName(app, n))
        return NameVerdict::Refused;
    const QString probeFile = joinPath(ProbeFolder(app), n);
    if (!makeProbeFile(app, [&] { return app.fs().writeFile(probeFile, ProbeBytes); }))
        return NameVerdict::Refused;
    const NameVerdict verdict = newNameVerdict(app, n);
    endProbe(app, probeFile);
    return verdict;
}

NameVerdict ProbeRenamedName(Application& app, const QString& oldName, const QString& newName) {
    const QString from = normalised(oldName);
    const QString to = normalised(newName);
    if (!usableName(app, from) || !usableName(app, to))
        return NameVerdict::Refused;
    const QString copy = joinPath(ProbeFolder(app), from);
    const QString probeFile = joinPath(ProbeFolder(app), to);
    const auto makeCopy = [&] {
        // The name is what is tested, not what the file holds: an empty file under the old
        // name stands for the copy of the main file.
        if (!app.fs().writeFile(copy, ProbeBytes))
            return false;
        if (from == to || app.fs().rename(copy, probeFile))
            return true;
        removeHiddenFile(app.fs(), copy);  // the probe folder stays empty
        return false;
    };
    if (!makeProbeFile(app, makeCopy))
        return NameVerdict::Refused;
    const NameVerdict verdict = renamedNameVerdict(app, to);
    endProbe(app, probeFile);
    return verdict;
}

QString TargetFolderOf(Application& app, const QString& targetPath) {
    if (targetPath.isEmpty())
        return QString();
    // The file system takes "/" as a separator too: the folder ends at the last of either.
    const auto lastSeparator = [](const QString& path) {
        return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    };
    const QString path = lastSeparator(targetPath) >= 0 ? targetPath : app.fs().absolute(targetPath);
    QString folder = path.left(lastSeparator(path));
    // A drive root keeps its backslash.
    if (folder.isEmpty() || (folder.size() == 2 && folder[1] == QLatin1Char(':')))
        folder += QLatin1Char('\\');
    return folder;
}

SaveResult SaveFileShortcut(Application& app, const QString& name, const QString& targetPath,
                            const std::optional<QString>& password, const PasswordStore& storePassword) {
    const QString n = normalised(name);
    const QString path = targetPath.trimmed();
    if (!usableName(app, n) || !CheckShortcutText(app, n) || !CheckShortcutText(app, path))
        return SaveResult::Refused;
    DosFs& fs = app.fs();
    EnterInstallDir(app);
    // A write that fails (a full disk) ends the save: the files after it keep the shortcut as
    // it was, its password above all, rather than be changed for a save reported as failed.
    const bool saved =
        writeHiddenLine(fs, ShortcutTargetFile(app, n), path) &&
        writeHiddenLine(fs, ShortcutMainFile(app, n), TargetFolderOf(app, path)) &&
        (password ? storePassword && storePassword(n, *password)
                  // saving without a password over a protected shortcut removes the protection
                  : removeHiddenFile(fs, ShortcutPasswordFile(app, n)));
    if (!saved)
        return SaveResult::NotSaved;
    ShowMessage(app, QStringLiteral("File shortcut has been saved"), QStringLiteral("Shortcut Saved"), Buttons::Ok, Icon::None);
    return SaveResult::Saved;
}

std::optional<FileShortcut> ReadFileShortcut(Application& app, const QString& name) {
    const QString n = normalised(name);
    if (!platform::dosfs::isValidFileName(n))
        return std::nullopt;
    EnterInstallDir(app);
    const DosFs& fs = app.fs();
    const auto main = fs.readFile(ShortcutMainFile(app, n));
    const auto target = fs.readFile(ShortcutTargetFile(app, n));
    if (!main || !target)
        return std::nullopt;
    FileShortcut shortcut;
    shortcut.name = n;
    shortcut.TargetFolder = onevalue::ReadField(*main).value_or(QString());
    shortcut.TargetPath = onevalue::ReadField(*target).value_or(QString()).trimmed();
    shortcut.hasPassword = fs.isFile(ShortcutPasswordFile(app, n));
    return shortcut;
}

QStringList ListFileShortcuts(Application& app) {
    EnterInstallDir(app);
    return filesWithoutExtension(app.fs(), app.state().InstallDir);
}

bool RenameFileShortcut(Application& app, const QString& oldName, const QString& newName) {
    const QString from = normalised(oldName);
    const QString to = normalised(newName);
    if (!platform::dosfs::isValidFileName(from) || !platform::dosfs::isValidFileName(to))
        return false;
    DosFs& fs = app.fs();
    EnterInstallDir(app);
    // Each step runs even when one before it failed.
    bool renamed = fs.rename(ShortcutMainFile(app, from), ShortcutMainFile(app, to));
    renamed = fs.rename(ShortcutTargetFile(app, from), ShortcutTargetFile(app, to)) && renamed;
    if (fs.isFile(ShortcutPasswordFile(app, from)))
        renamed = fs.rename(ShortcutPasswordFile(app, from), ShortcutPasswordFile(app, to)) && renamed;
    return renamed;
}

bool RemoveFileShortcut(Application& app, const QString& name) {
    const QString n = normalised(name);
    if (!platform::dosfs::isValidFileName(n))
        return false;
    DosFs& fs = app.fs();
    EnterInstallDir(app);
    const QString files[] = {ShortcutMainFile(app, n), ShortcutTargetFile(app, n), ShortcutPasswordFile(app, n)};
    bool removed = true;
    for (const QString& file : files)
        removed = removeHiddenFile(fs, file) && removed;
    return removed;
}

}  // namespace launcher
