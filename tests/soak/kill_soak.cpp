// Kill soak: a child performs the launcher's writes in a loop (database records added,
// renamed and deleted; file shortcuts saved with and without passwords and removed; the
// window position) and is killed with SIGKILL at a random moment, again and again. After
// every kill each file must hold a whole version, no temporary file may be left beside it,
// and the next start must read everything.
//
//   velmo_kill_soak [kills] [seed]      (default 1000 kills)
//
// Exits 0 when every check passed.

#include "common/onevalue/one_value.h"
#include "launcher/flows/database_flows.h"
#include "launcher/flows/file_shortcut_flows.h"
#include "launcher/passwords/password_store.h"
#include "launcher/settings/window_position.h"
#include "launcher/stores/file_shortcut_store.h"
#include "launcher/stores/shortcut_database.h"
#include "launcher/window/launcher_application.h"
#include "platform/dosfs/dosfs.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/modals.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawn so that the writer inherits the parent's environment; POSIX leaves the
// declaration to the program.
extern char** environ;

namespace {

using platform::dosfs::DosFs;

const QString InstallDir = QStringLiteral("c:\\velmos");
// The names are f0 to f4. Five shares no factor with the six kinds of write in the loop, so saving
// and removing both come round to every name.
constexpr int FileShortcuts = 5;

// Every question answered Yes (or OK): the writes go ahead.
class AgreeingMessageBoxes : public platform::ui::MessageBoxes {
public:
    platform::ui::Answer show(const QString&, const QString&, platform::ui::Buttons buttons, platform::ui::Icon,
                              QWidget*) override {
        return buttons == platform::ui::Buttons::YesNo ? platform::ui::Answer::Yes : platform::ui::Answer::Ok;
    }
};

class NoModals : public platform::ui::Modals {
public:
    int run(QDialog&) override { return 0; }
};

QString ShortcutName(int k) { return QStringLiteral("f%1").arg(k); }
// Odd file shortcuts are always protected, each by its own password.
bool IsProtected(int k) { return k % 2 == 1; }
// Both sides work this out from k alone: the writer saves with it and the checker, in another
// process, asks for the same password, so nothing has to be passed between them.
QString PasswordOf(int k) { return QStringLiteral("pw%1").arg(k); }

// ---- the child: writes until it is killed --------------------------------------------------

[[noreturn]] void RunWriter(const QString& prefix, quint64 first, int readyFd) {
    DosFs fs(prefix);
    platform::shell::RecordingShell shell(fs);
    AgreeingMessageBoxes boxes;
    NoModals modals;
    launcher::LauncherApplication app({fs, shell, boxes, modals});
    app.state().InstallDir = InstallDir;
    app.state().ProgramRoot = QStringLiteral("c:\\");
    app.state().ProgramDrive = QLatin1Char('c');
    const launcher::PasswordStore storePassword = [&](const QString& name, const QString& password) {
        return launcher::StorePassword(launcher::InstallFolderOf(app), name, password);
    };
    // The byte goes out only once the application stands, so that the parent's random delay is
    // spent in the loop below and not in start-up. If it cannot be sent, the writer leaves with
    // status 3 instead of writing unobserved.
    const char ready = 'r';
    if (::write(readyFd, &ready, 1) != 1)
        std::_Exit(3);
    // Six consecutive values of i make one round and share one k. For i = 18 to 23, k is 3: s3 is
    // added with c:\dir18, renamed to r3 at 19, and r10 is deleted at 20. The loop has no exit of
    // its own.
    for (quint64 i = first;; ++i) {
        const int k = static_cast<int>((i / 6) % 20);
        const int f = static_cast<int>(i % FileShortcuts);
        switch (i % 6) {
        case 0: {
            launcher::DatabaseText held;
            launcher::AddShortcutRecord(app, app, launcher::ShortcutKind::Folder, QStringLiteral("s%1").arg(k),
                                        QStringLiteral("c:\\dir%1").arg(i), held);
            break;
        }
        case 1:
            launcher::RenameShortcutRecord(app, app, launcher::ShortcutKind::Folder, QStringLiteral("s%1").arg(k),
                                           QStringLiteral("r%1").arg(k));
            break;
        case 2:
            // k + 7 equals k - 13 modulo 20, so this deletes the name that was renamed 13 rounds
            // earlier and the database keeps some renamed records in between. Starting from an
            // empty database, k = 0 asks for r7, which is not there yet.
            launcher::DeleteShortcutRecord(app, app, launcher::ShortcutKind::Folder, QStringLiteral("r%1").arg((k + 7) % 20));
            break;
        case 3:
            launcher::SaveFileShortcut(app, ShortcutName(f), QStringLiteral("c:\\prog\\p%1.exe").arg(i),
                                       IsProtected(f) ? std::optional<QString>(PasswordOf(f)) : std::nullopt,
                                       storePassword);
            break;
        case 4:
            // The save at i = 3 writes f3 and the removal at i = 16 takes it away ((1 + 2) % 5),
            // two rounds later, so kills meet shortcuts both present and absent.
            launcher::RemoveFileShortcut(launcher::InstallFolderOf(app), ShortcutName((f + 2) % FileShortcuts));
            break;
        default:
            launcher::SaveWindowPosition(fs, InstallDir, static_cast<double>(i % 9000), static_cast<double>(i % 7000));
        }
    }
}

// ---- the parent: kills and checks ----------------------------------------------------------

struct Checker {
    DosFs& fs;
    QStringList failures;

    void fail(const QString& what) { failures << what; }

    QByteArray bytesOf(const QString& name) {
        return fs.readFile(platform::dosfs::JoinPath(InstallDir, name)).value_or(QByteArray());
    }
    bool present(const QString& name) { return fs.exists(platform::dosfs::JoinPath(InstallDir, name)); }

    // A whole one-value file: exactly the encoding of the value it reads as.
    std::optional<QString> wholeValue(const QString& name) {
        // A successful read is not enough: the value is encoded again and must give exactly the
        // file's bytes in one of the two forms.
        const QByteArray bytes = bytesOf(name);
        const std::optional<QString> field = onevalue::ReadField(bytes);
        if (!field || (bytes != onevalue::PlainLine(*field) && bytes != onevalue::QuotedForm(*field))) {
            fail(name + QStringLiteral(" is not a whole value: ") + QString::fromLatin1(bytes.toPercentEncoding()));
            return std::nullopt;
        }
        return field;
    }

    void expectMatch(const QString& name, const QString& value, const QString& pattern) {
        if (!QRegularExpression(QStringLiteral("^(?:") + pattern + QStringLiteral(")$")).match(value).hasMatch())
            fail(name + QStringLiteral(" holds an unexpected value: ") + value);
    }

    void expectHidden(const QString& name) {
        const auto bits = fs.attributes(platform::dosfs::JoinPath(InstallDir, name));
        if (!bits || !(*bits & platform::dosfs::Hidden))
            fail(name + QStringLiteral(" lost its hidden attribute"));
    }

    void checkDatabase() {
        if (!present(QStringLiteral("dirname.vlm")))
            return fail(QStringLiteral("dirname.vlm is gone"));
        const auto text = wholeValue(QStringLiteral("dirname.vlm"));
        if (!text || text->isEmpty())
            return;
        // A record may carry either name, s3 before its rename or r3 after it, since a kill can
        // fall between the two writes.
        for (const QString& record : text->split(QStringLiteral("\r\n")))
            expectMatch(QStringLiteral("a dirname.vlm record"), record, QStringLiteral("[sr]\\d+ c:\\\\dir\\d+"));
    }

    void checkFileShortcuts() {
        for (int k = 0; k < FileShortcuts; ++k) {
            const QString n = ShortcutName(k);
            for (const QString& file : {n, n + QStringLiteral(".ex"), n + QStringLiteral(".pas")}) {
                // A shortcut is spread over up to three files, and a kill can fall between their
                // writes or removals, so a missing one is no failure; only files that exist are
                // judged.
                if (!present(file))
                    continue;
                expectHidden(file);
                const auto value = wholeValue(file);
                if (!value)
                    continue;
                if (file == n)
                    expectMatch(file, *value, QStringLiteral("c:\\\\prog"));
                else if (file.endsWith(QLatin1String(".ex")))
                    expectMatch(file, *value, QStringLiteral("c:\\\\prog\\\\p\\d+\\.exe"));
                else if (!IsProtected(k))
                    fail(file + QStringLiteral(" guards a shortcut that never had a password"));
                else if (!launcher::CheckPassword(fs, InstallDir, PasswordOf(k), n))
                    fail(file + QStringLiteral(" no longer takes its password"));
            }
        }
    }

    void checkPosition() {
        for (const QString& file : {QStringLiteral("top.txt"), QStringLiteral("left.txt")}) {
            if (!present(file))
                continue;
            const QByteArray bytes = bytesOf(file);
            // the print form we save, or the plain default a start creates for a missing file
            if (!QRegularExpression(QStringLiteral("^ ?\\d+ ?\\r\\n$")).match(QString::fromLatin1(bytes)).hasMatch())
                fail(file + QStringLiteral(" is not a whole number: ") + QString::fromLatin1(bytes.toPercentEncoding()));
        }
    }

    // A kill in the microseconds between naming a finished file and renaming it over its
    // target leaves that one file; a later write in the folder removes it. One that stays
    // through several writers, or more than one at a time, is a fault.
    QStringList temporaries() {
        return QDir(fs.toHost(InstallDir)).entryList({QStringLiteral(".velmo-*.tmp")}, QDir::Files | QDir::Hidden);
    }
    // Here ages maps a leftover's name to the number of kills in a row after which it was seen.
    // The map is rebuilt from the current names, so one that has gone is forgotten, and a name
    // fails at its sixth sighting.
    void checkTemporaryFiles(QHash<QString, int>& ages) {
        const QStringList left = temporaries();
        if (left.size() > 1)
            fail(QStringLiteral("temporary files left: ") + left.join(QLatin1Char(' ')));
        QHash<QString, int> older;
        for (const QString& name : left) {
            const int age = ages.value(name, 0) + 1;
            if (age > 5)
                fail(QStringLiteral("temporary file not removed: ") + name);
            older.insert(name, age);
        }
        ages = older;
    }

    // What the next start reads.
    void checkNextStartReads() {
        // A kill between the first writes of the two files can leave just one of them, so both
        // values are demanded only when both files were there before the load.
        const bool saved = present(QStringLiteral("top.txt")) && present(QStringLiteral("left.txt"));
        const launcher::SavedPosition position = launcher::LoadWindowPosition(fs, InstallDir);
        if (saved && (!position.Top || !position.Left))
            fail(QStringLiteral("the next start cannot read the window position"));
    }
};

// Runs this same executable again in the argument form main recognises as a writer. The pipe is
// made without close-on-exec and no file actions are given, so the child has the write end open
// under the same number, which is why it can travel as text.
bool SpawnWriter(const QString& prefix, quint64 first, int readyFd, pid_t* pid) {
    const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();
    const QByteArray prefixArg = prefix.toLocal8Bit();
    const QByteArray firstArg = QByteArray::number(first);
    const QByteArray fdArg = QByteArray::number(readyFd);
    char* argv[] = {const_cast<char*>(self.constData()), const_cast<char*>("--writer"),
                    const_cast<char*>(prefixArg.constData()), const_cast<char*>(firstArg.constData()),
                    const_cast<char*>(fdArg.constData()), nullptr};
    return ::posix_spawn(pid, self.constData(), nullptr, nullptr, argv, environ) == 0;
}

// False after 20 seconds of silence, and also when the writer dies early: with its write end
// closed, poll reports the hang-up and read returns 0 bytes. That works only because the parent
// closes its own write end before calling this.
bool WaitForReady(int fd) {
    pollfd p{fd, POLLIN, 0};
    char byte = 0;
    return ::poll(&p, 1, 20000) == 1 && ::read(fd, &byte, 1) == 1;
}

// Returns 0 when all kills passed, 1 when a check failed and 2 when the soak itself could not run.
// The writers share one prefix, so each starts from what the last kill left.
int RunSoak(int kills, quint32 seed) {
    QTemporaryDir dir;
    const QString prefix = dir.path() + QStringLiteral("/prefix");
    DosFs fs(prefix);
    fs.makeFolder(InstallDir);
    fs.makeFolder(InstallDir + QStringLiteral("\\vmx"));
    fs.makeFolder(QStringLiteral("c:\\prog"));
    // The database must exist from the start, because checkDatabase counts a missing one as a
    // failure.
    fs.writeFile(InstallDir + QStringLiteral("\\dirname.vlm"), "\"\"\r\n");
    QRandomGenerator random(seed);
    int failed = 0;
    int namedButNotRenamed = 0;
    QHash<QString, int> temporaryAges;
    for (int kill = 0; kill < kills; ++kill) {
        int ready[2];
        if (::pipe(ready) != 0)
            return 2;
        pid_t pid = 0;
        // 7919 leaves 5 when divided by 6, so successive writers begin with a different kind of
        // write: 0, 5, 4, 3, 2, 1 and round again. The cast comes first to have the product in 64
        // bits.
        if (!SpawnWriter(prefix, static_cast<quint64>(kill) * 7919u, ready[1], &pid)) {
            std::fprintf(stderr, "cannot start the writer\n");
            return 2;
        }
        ::close(ready[1]);
        const bool started = WaitForReady(ready[0]);
        ::close(ready[0]);
        // The delay is 0 to 29999 microseconds. A writer that never reported is killed without
        // one, so that waitpid below does not wait for it endlessly.
        if (started)
            ::usleep(static_cast<useconds_t>(random.bounded(30000)));
        ::kill(pid, SIGKILL);
        // Reaping waits until the process is gone, so no writer is still changing files while they
        // are checked.
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!started || !WIFSIGNALED(status)) {
            std::fprintf(stderr, "kill %d: the writer did not run (status %d)\n", kill, status);
            return 2;
        }
        Checker check{fs, {}};
        check.checkDatabase();
        check.checkFileShortcuts();
        check.checkPosition();
        // Taken now because the next call replaces the map. The counter goes up when the number of
        // leftovers grows, as from 0 to 1.
        const int knownBefore = static_cast<int>(temporaryAges.size());
        check.checkTemporaryFiles(temporaryAges);
        if (temporaryAges.size() > knownBefore)
            ++namedButNotRenamed;
        if (!temporaryAges.isEmpty())
            ::sleep(3);  // so that the next writer sees it as abandoned
        check.checkNextStartReads();
        for (const QString& f : check.failures)
            std::fprintf(stderr, "kill %d: %s\n", kill, qPrintable(f));
        failed += check.failures.isEmpty() ? 0 : 1;
    }
    std::printf("%d kills, %d with a broken file, %d between naming and renaming (seed %u)\n", kills, failed,
                namedButNotRenamed, seed);
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--writer") {
        // The writer holds the launcher's windows, unshown, as the launcher does.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication picks its platform plugin while it is constructed, so the variable has to
        // be set before this line.
        QApplication qt(argc, argv);
        RunWriter(QString::fromLocal8Bit(argv[2]), std::strtoull(argv[3], nullptr, 10), std::atoi(argv[4]));
    }
    QCoreApplication qt(argc, argv);
    const int kills = argc > 1 ? std::atoi(argv[1]) : 1000;
    // Without a seed argument one is drawn from the system. The summary prints it, and passing it
    // back repeats the same delays, though not the exact instant in a write at which a kill lands.
    const quint32 seed = argc > 2 ? static_cast<quint32>(std::strtoul(argv[2], nullptr, 10))
                                  : QRandomGenerator::system()->generate();
    return RunSoak(kills, seed);
}
