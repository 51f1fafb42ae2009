// File shortcut files as they may be found: any bytes in N and N.ex (and N.pas there or not).
// Reading gives the first field of each, the path trimmed, and the same shortcut whatever
// the case and blanks of the name asked for; a shortcut saved again with the path it read
// reads back the same, its folder being the folder that holds the path's last part.

#include "launcher/flows/file_shortcut_flows.h"
#include "launcher/stores/file_shortcut_store.h"
#include "launcher/window/launcher_application.h"
#include "tests/fuzz/fuzz_input.h"

#include "common/onevalue/one_value.h"
#include "platform/shell/shell.h"
#include "platform/ui/modals.h"

#include <QTemporaryDir>

#include <memory>

namespace {

using platform::dosfs::DosFs;

// Only the saved message may appear, answered OK.
class SavedMessageOnly : public platform::ui::MessageBoxes {
public:
    platform::ui::Answer show(const QString& text, const QString&, platform::ui::Buttons, platform::ui::Icon,
                              QWidget*) override {
        FUZZ_CHECK(text == QLatin1String("File shortcut has been saved"));
        ++shown;
        return platform::ui::Answer::Ok;
    }
    int shown = 0;
};

class NoModals : public platform::ui::Modals {
public:
    int run(QDialog&) override {
        std::fprintf(stderr, "a window opened\n");
        std::abort();
    }
};

struct Launcher {
    QTemporaryDir dir;
    std::unique_ptr<DosFs> fs;
    std::unique_ptr<platform::shell::RecordingShell> shell;
    SavedMessageOnly boxes;
    NoModals modals;
    std::unique_ptr<launcher::LauncherApplication> app;
};

Launcher& TheLauncher() {
    static Launcher l = [] {
        Launcher made;
        made.fs = std::make_unique<DosFs>(made.dir.path() + QStringLiteral("/prefix"));
        made.fs->makeFolder(QStringLiteral("c:\\velmos"));
        made.fs->makeFolder(QStringLiteral("c:\\velmos\\vmx"));
        made.shell = std::make_unique<platform::shell::RecordingShell>(*made.fs);
        return made;
    }();
    if (!l.app) {
        l.app = std::make_unique<launcher::LauncherApplication>(
            launcher::PlatformServices{*l.fs, *l.shell, l.boxes, l.modals});
        l.app->state().InstallDir = QStringLiteral("c:\\velmos");
        l.app->state().ProgramRoot = QStringLiteral("c:\\");
        l.app->state().ProgramDrive = QLatin1Char('c');
    }
    return l;
}

const QString Main = QStringLiteral("c:\\velmos\\calc");
const QString Target = QStringLiteral("c:\\velmos\\calc.ex");
const QString Password = QStringLiteral("c:\\velmos\\calc.pas");

// The last part of a path and the folder it lies in, both as full paths; nothing for a path
// that ends in a separator, "." or "..", whose last part names no file.
std::optional<std::pair<QString, QString>> FileAndFolder(const DosFs& fs, const QString& path) {
    const QString full = fs.absolute(path);
    QString last = path;
    last.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const qsizetype separator = last.lastIndexOf(QLatin1Char('\\'));
    if (separator >= 0)
        last = last.mid(separator + 1);
    else if (last.size() >= 2 && last[1] == QLatin1Char(':') && last[0].toLower() >= QLatin1Char('a') &&
             last[0].toLower() <= QLatin1Char('z'))
        last = last.mid(2);  // "c:name": a name in the drive's current folder
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String("..") || full.size() <= 3)
        return std::nullopt;
    return std::make_pair(full, full.left(std::max<qsizetype>(3, full.lastIndexOf(QLatin1Char('\\')))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Launcher& l = TheLauncher();
    launcher::Services& app = *l.app;
    const launcher::InstallFolder at = launcher::InstallFolderOf(app);
    DosFs& fs = *l.fs;
    const QList<QByteArray> fields = fuzzing::Fields(fuzzing::Bytes(data, size), 3);
    const bool protectedShortcut = !fields[2].isEmpty() && (fields[2][0] & 1);
    if (!fs.writeFile(Main, fields[0], platform::dosfs::Hidden) ||
        !fs.writeFile(Target, fields[1], platform::dosfs::Hidden))
        return 0;
    if (protectedShortcut)
        fs.writeFile(Password, "x\r\n", platform::dosfs::Hidden);
    else
        fs.removeFile(Password);

    const std::optional<launcher::FileShortcut> read = launcher::ReadFileShortcut(at, QStringLiteral("calc"));
    FUZZ_CHECK(read.has_value());
    FUZZ_CHECK(read->name == QLatin1String("calc"));
    FUZZ_CHECK(read->TargetFolder == onevalue::ReadField(fields[0]).value_or(QString()));
    FUZZ_CHECK(read->TargetPath == onevalue::ReadField(fields[1]).value_or(QString()).trimmed());
    FUZZ_CHECK(read->hasPassword == protectedShortcut);
    const std::optional<launcher::FileShortcut> asTyped = launcher::ReadFileShortcut(at, QStringLiteral(" CaLc "));
    FUZZ_CHECK(asTyped && asTyped->TargetPath == read->TargetPath && asTyped->TargetFolder == read->TargetFolder);

    // Saved again with the path it read.
    const QString path = read->TargetPath;
    if (path.isEmpty() || onevalue::CheckStorable(path))
        return 0;
    const int shownBefore = l.boxes.shown;
    FUZZ_CHECK(launcher::SaveFileShortcut(app, QStringLiteral("calc"), path, std::nullopt) ==
               launcher::SaveResult::Saved);
    FUZZ_CHECK(l.boxes.shown == shownBefore + 1);
    const std::optional<launcher::FileShortcut> saved = launcher::ReadFileShortcut(at, QStringLiteral("calc"));
    FUZZ_CHECK(saved.has_value());
    FUZZ_CHECK(saved->TargetPath == path);
    FUZZ_CHECK(!saved->hasPassword);
    FUZZ_CHECK(!saved->TargetFolder.isEmpty());
    launcher::EnterInstallDir(app);  // relative paths resolve where the save resolved them
    if (const auto fileAndFolder = FileAndFolder(fs, path))
        FUZZ_CHECK(fs.absolute(saved->TargetFolder) == fileAndFolder->second);
    return 0;
}
