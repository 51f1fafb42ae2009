#include "launcher/stores/file_shortcut_store.h"

#include "common/onevalue/one_value.h"
#include "platform/dosfs/dosfs.h"

#include <algorithm>
#include <array>
#include <functional>

namespace launcher {

using platform::dosfs::DosFs;
using platform::dosfs::JoinPath;

namespace {

// Probes test names only: an empty probe file needs no room, so a full disk does not stop
// them (the save after them reports that).
const QByteArray ProbeBytes;

// The host removes hidden and read-only files alike; clearing the attributes first would
// leave a visible file behind if the program died between the two steps.
bool RemoveHiddenFile(DosFs& fs, const QString& path) {
    if (!fs.isFile(path))
        return true;
    return fs.removeFile(path);
}

// The listing rule: files without an extension, hidden ones included, system ones not.
QStringList FilesWithoutExtension(const DosFs& fs, const QString& folder) {
    QStringList names = fs.fileList(folder, QStringLiteral("*.*"), true);
    names.removeIf([](const QString& name) { return name.contains(QLatin1Char('.')); });
    return names;
}

NameInInstallDir LookAt(const InstallFolder& at, const QString& name) {
    const auto attributes = at.fs.attributes(ShortcutMainFile(at, name));
    if (!attributes)
        return {};
    const bool folder = *attributes & platform::dosfs::Directory;
    return {!folder, folder, (*attributes & platform::dosfs::Hidden) != 0};
}

// Whether a probe file of a plain name can be made in the probe folder (and is gone again).
bool ProbeFolderTakesFiles(DosFs& fs, const QString& folder) {
    const QString plain = JoinPath(folder, QStringLiteral("probe"));
    if (!fs.writeFile(plain, QByteArray()))
        return false;
    fs.removeFile(plain);
    return true;
}

// Makes the probe file in vmx with make(); when that fails, re-creates a missing vmx and
// tries once more. Probed when the file was made, else why not.
NameProbe::Outcome MakeProbeFile(const InstallFolder& at, const std::function<bool()>& make) {
    DosFs& fs = at.fs;
    const QString folder = ProbeFolder(at);
    EnterInstallDir(at);
    if (fs.changeFolder(folder) && make())
        return NameProbe::Outcome::Probed;
    if (!fs.isFolder(folder)) {
        EnterInstallDir(at);
        fs.makeFolder(folder);
    }
    if (fs.changeFolder(folder) && make())
        return NameProbe::Outcome::Probed;
    EnterInstallDir(at);
    if (!fs.isFolder(folder))
        return NameProbe::Outcome::ProbeFolderMissing;
    if (ProbeFolderTakesFiles(fs, folder))
        return NameProbe::Outcome::UnusableName;  // the name is the trouble
    return NameProbe::Outcome::ProbeFolderReadOnly;
}

// What the probe file of the name shows, then the probe file removed.
NameProbe FinishProbe(const InstallFolder& at, const QString& name, const QString& probeFile) {
    NameProbe probe;
    probe.existing = LookAt(at, name);
    probe.listed = FilesWithoutExtension(at.fs, ProbeFolder(at)).contains(name, Qt::CaseInsensitive);
    RemoveHiddenFile(at.fs, probeFile);
    EnterInstallDir(at);
    return probe;
}

NameProbe FailedProbe(NameProbe::Outcome outcome) {
    NameProbe probe;
    probe.outcome = outcome;
    return probe;
}

bool WriteHiddenLine(DosFs& fs, const QString& path, const QString& value) {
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

QString ProbeFolder(const InstallFolder& at) { return JoinPath(at.dir, QStringLiteral("vmx")); }

QString ShortcutMainFile(const InstallFolder& at, const QString& name) { return JoinPath(at.dir, name); }

QString ShortcutTargetFile(const InstallFolder& at, const QString& name) {
    return ShortcutMainFile(at, name + QStringLiteral(".ex"));
}

QString ShortcutPasswordFile(const InstallFolder& at, const QString& name) {
    return ShortcutMainFile(at, name + QStringLiteral(".pas"));
}

QString NormalizedShortcutName(const QString& name) { return name.trimmed().toLower(); }

bool UsableShortcutName(const QString& name) {
    return platform::dosfs::IsValidFileName(NormalizedShortcutName(name));
}

bool IsReservedName(const QString& name) {
    static const std::array<QString, 10> reserved = {
        QStringLiteral("exit"),    QStringLiteral("help"),    QStringLiteral("new file"),
        QStringLiteral("support"), QStringLiteral("edit file"), QStringLiteral("new dir"),
        QStringLiteral("new web"), QStringLiteral("display"), QStringLiteral("docs"),
        QStringLiteral("edit docs")};
    const QString n = NormalizedShortcutName(name);
    return std::find(reserved.begin(), reserved.end(), n) != reserved.end() ||
           n.startsWith(QLatin1String("dir ")) || n.startsWith(QLatin1String("web "));
}

NameProbe ProbeNewName(const InstallFolder& at, const QString& name) {
    const QString n = NormalizedShortcutName(name);
    if (!UsableShortcutName(n))
        return FailedProbe(NameProbe::Outcome::UnusableName);
    const QString probeFile = JoinPath(ProbeFolder(at), n);
    const auto made = MakeProbeFile(at, [&] { return at.fs.writeFile(probeFile, ProbeBytes); });
    if (made != NameProbe::Outcome::Probed)
        return FailedProbe(made);
    return FinishProbe(at, n, probeFile);
}

NameProbe ProbeRenamedName(const InstallFolder& at, const QString& oldName, const QString& newName) {
    const QString from = NormalizedShortcutName(oldName);
    const QString to = NormalizedShortcutName(newName);
    if (!UsableShortcutName(from) || !UsableShortcutName(to))
        return FailedProbe(NameProbe::Outcome::UnusableName);
    const QString copy = JoinPath(ProbeFolder(at), from);
    const QString probeFile = JoinPath(ProbeFolder(at), to);
    const auto makeCopy = [&] {
        // The name is what is tested, not what the file holds: an empty file under the old
        // name stands for the copy of the main file.
        if (!at.fs.writeFile(copy, ProbeBytes))
            return false;
        if (from == to || at.fs.rename(copy, probeFile))
            return true;
        RemoveHiddenFile(at.fs, copy);  // the probe folder stays empty
        return false;
    };
    const auto made = MakeProbeFile(at, makeCopy);
    if (made != NameProbe::Outcome::Probed)
        return FailedProbe(made);
    return FinishProbe(at, to, probeFile);
}

QString TargetFolderOf(const DosFs& fs, const QString& targetPath) {
    if (targetPath.isEmpty())
        return QString();
    // The file system takes "/" as a separator too: the folder ends at the last of either.
    const auto lastSeparator = [](const QString& path) {
        return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    };
    const QString path = lastSeparator(targetPath) >= 0 ? targetPath : fs.absolute(targetPath);
    QString folder = path.left(lastSeparator(path));
    // A drive root keeps its backslash.
    if (folder.isEmpty() || (folder.size() == 2 && folder[1] == QLatin1Char(':')))
        folder += QLatin1Char('\\');
    return folder;
}

WriteResult WriteFileShortcut(const InstallFolder& at, const QString& name, const QString& targetPath,
                              const std::optional<QString>& password, const PasswordStore& storePassword) {
    const QString n = NormalizedShortcutName(name);
    const QString path = targetPath.trimmed();
    if (!UsableShortcutName(n) || onevalue::CheckStorable(n) || onevalue::CheckStorable(path))
        return WriteResult::Refused;
    DosFs& fs = at.fs;
    EnterInstallDir(at);
    // A write that fails (a full disk) ends the save: the files after it keep the shortcut as
    // it was, its password above all, rather than be changed for a save reported as failed.
    const bool written =
        WriteHiddenLine(fs, ShortcutTargetFile(at, n), path) &&
        WriteHiddenLine(fs, ShortcutMainFile(at, n), TargetFolderOf(fs, path)) &&
        (password ? storePassword && storePassword(n, *password)
                  // saving without a password over a protected shortcut removes the protection
                  : RemoveHiddenFile(fs, ShortcutPasswordFile(at, n)));
    return written ? WriteResult::Written : WriteResult::NotWritten;
}

std::optional<FileShortcut> ReadFileShortcut(const InstallFolder& at, const QString& name) {
    const QString n = NormalizedShortcutName(name);
    if (!platform::dosfs::IsValidFileName(n))
        return std::nullopt;
    EnterInstallDir(at);
    const DosFs& fs = at.fs;
    const auto main = fs.readFile(ShortcutMainFile(at, n));
    const auto target = fs.readFile(ShortcutTargetFile(at, n));
    if (!main || !target)
        return std::nullopt;
    FileShortcut shortcut;
    shortcut.name = n;
    shortcut.TargetFolder = onevalue::ReadField(*main).value_or(QString());
    shortcut.TargetPath = onevalue::ReadField(*target).value_or(QString()).trimmed();
    shortcut.hasPassword = fs.isFile(ShortcutPasswordFile(at, n));
    return shortcut;
}

QStringList ListFileShortcuts(const InstallFolder& at) {
    EnterInstallDir(at);
    return FilesWithoutExtension(at.fs, at.dir);
}

bool RenameFileShortcut(const InstallFolder& at, const QString& oldName, const QString& newName) {
    const QString from = NormalizedShortcutName(oldName);
    const QString to = NormalizedShortcutName(newName);
    if (!platform::dosfs::IsValidFileName(from) || !platform::dosfs::IsValidFileName(to))
        return false;
    DosFs& fs = at.fs;
    EnterInstallDir(at);
    // Each step runs even when one before it failed.
    bool renamed = fs.rename(ShortcutMainFile(at, from), ShortcutMainFile(at, to));
    renamed = fs.rename(ShortcutTargetFile(at, from), ShortcutTargetFile(at, to)) && renamed;
    if (fs.isFile(ShortcutPasswordFile(at, from)))
        renamed = fs.rename(ShortcutPasswordFile(at, from), ShortcutPasswordFile(at, to)) && renamed;
    return renamed;
}

bool RemoveFileShortcut(const InstallFolder& at, const QString& name) {
    const QString n = NormalizedShortcutName(name);
    if (!platform::dosfs::IsValidFileName(n))
        return false;
    DosFs& fs = at.fs;
    EnterInstallDir(at);
    const QString files[] = {ShortcutMainFile(at, n), ShortcutTargetFile(at, n), ShortcutPasswordFile(at, n)};
    bool removed = true;
    for (const QString& file : files)
        removed = RemoveHiddenFile(fs, file) && removed;
    return removed;
}

}  // namespace launcher
