// Speed of the document walk and of creating the Options window (against find(1) on the same
// tree) and of one Fast Strell prediction in a crowded install directory.
#include "launcher/options/options_window.h"
#include "launcher/window/command_box.h"
#include "launcher/window/document_search.h"
#include "launcher/window/fast_strell.h"
#include "launcher/window/launcher_application.h"
#include "platform/dosfs/dosfs.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/modals.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using platform::dosfs::DosFs;

// One launcher application on a prefix of its own, never shown.
struct BenchLauncher {
    BenchLauncher()
        : fs(dir.path() + QStringLiteral("/prefix")),
          shell(fs),
          app({fs, shell, boxes, modals}) {
        fs.makeFolder(QStringLiteral("c:\\velmos"));
        launcher::LauncherState& state = app.state();
        state.InstallDir = QStringLiteral("c:\\velmos");
        state.ProgramRoot = QStringLiteral("c:\\");
        state.ProgramDrive = QLatin1Char('c');
    }
    QString host(const QString& dosPath) const { return fs.toHost(dosPath); }

    QTemporaryDir dir;
    DosFs fs;
    platform::shell::RecordingShell shell;
    platform::ui::ScreenMessageBoxes boxes;
    platform::ui::ScreenModals modals;
    launcher::LauncherApplication app;
};

void touch(const QString& hostPath) {
    QFile file(hostPath);
    file.open(QIODevice::WriteOnly);
}

// 10,000 folders (100 with 99 subfolders each) and 100,000 files; the document is in one
// folder near the end of the walk's order.
BenchLauncher& DocumentTree() {
    static BenchLauncher* tree = [] {
        auto* bench = new BenchLauncher;
        const QString docs = bench->host(QStringLiteral("c:\\my documents"));
        for (int top = 0; top < 100; ++top) {
            const QString topFolder = docs + QStringLiteral("/project%1").arg(top, 3, 10, QLatin1Char('0'));
            QDir().mkpath(topFolder);
            for (int f = 0; f < 10; ++f)
                touch(topFolder + QStringLiteral("/notes%1.txt").arg(f));
            for (int sub = 0; sub < 99; ++sub) {
                const QString leaf = topFolder + QStringLiteral("/part%1").arg(sub, 2, 10, QLatin1Char('0'));
                QDir().mkpath(leaf);
                for (int f = 0; f < 10; ++f)
                    touch(leaf + QStringLiteral("/draft%1.doc").arg(f));
            }
        }
        touch(docs + QStringLiteral("/project042/part17/needle.doc"));
        bench->app.state().DocsFolder = QStringLiteral("c:\\my documents");
        bench->fs.writeFile(QStringLiteral("c:\\velmos\\dirname.vlm"), "\"work c:\\work\"\r\n");
        bench->fs.writeFile(QStringLiteral("c:\\velmos\\webname.vlm"), "\"ms http://www.example.com\"\r\n");
        return bench;
    }();
    return *tree;
}

void BM_DocumentSearch(benchmark::State& state) {
    BenchLauncher& tree = DocumentTree();
    for (auto _ : state) {
        const bool found = launcher::DocumentSearch(tree.app, QStringLiteral("needle.doc"));
        if (!found)
            state.SkipWithError("needle.doc not found");
        benchmark::DoNotOptimize(found);
    }
}

// Load of a new Options window walks the same tree and lists its 99,001 documents.
void BM_CreateOptionsWindow(benchmark::State& state) {
    BenchLauncher& tree = DocumentTree();
    for (auto _ : state) {
        launcher::OptionsWindow window(tree.app, nullptr);
        window.Load();
        benchmark::DoNotOptimize(&window);
    }
}

void BM_FindCommand(benchmark::State& state) {
    BenchLauncher& tree = DocumentTree();
    const QByteArray docs = QFile::encodeName(tree.host(QStringLiteral("c:\\my documents")));
    for (auto _ : state) {
        char* argv[] = {const_cast<char*>("find"), const_cast<char*>(docs.constData()),
                        const_cast<char*>("-name"), const_cast<char*>("needle.doc"), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        if (posix_spawnp(&pid, "find", &actions, nullptr, argv, environ) != 0)
            state.SkipWithError("find could not be started");
        int status = 0;
        waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
    }
}

// 10,000 files in the install directory and a 32,000-character folder database.
BenchLauncher& CrowdedInstallDir() {
    static BenchLauncher* crowded = [] {
        auto* bench = new BenchLauncher;
        const QString install = bench->host(QStringLiteral("c:\\velmos"));
        for (int i = 0; i < 10000; ++i)
            touch(install + QStringLiteral("/file%1.txt").arg(i, 5, 10, QLatin1Char('0')));
        bench->fs.writeFile(QStringLiteral("c:\\velmos\\word"), "c:\\office\r\n", platform::dosfs::Hidden);
        bench->fs.writeFile(QStringLiteral("c:\\velmos\\word.ex"), "c:\\office\\word.exe\r\n", platform::dosfs::Hidden);
        QByteArray database = "\"";
        for (int i = 0; database.size() < 32000; ++i)
            database += QStringLiteral("folder%1 c:\\some\\folder\\number%1\r\n").arg(i, 4, 10, QLatin1Char('0')).toLatin1();
        database += "zeta c:\\zeta\"\r\n";
        bench->fs.writeFile(QStringLiteral("c:\\velmos\\dirname.vlm"), database);
        // The user types into an install directory that has not changed in the last moments.
        QThread::sleep(3);
        return bench;
    }();
    return *crowded;
}

void RunPredictionFor(benchmark::State& state, const QString& typed) {
    BenchLauncher& crowded = CrowdedInstallDir();
    launcher::CommandBox box;
    for (auto _ : state) {
        box.setText(typed);
        launcher::RunPrediction(crowded.app, box);
        benchmark::DoNotOptimize(box.text());
    }
    if (box.text() == typed)
        state.SkipWithError("no completion offered");
}

void BM_PredictFileShortcut(benchmark::State& state) { RunPredictionFor(state, QStringLiteral("wo")); }
void BM_PredictFolderShortcut(benchmark::State& state) { RunPredictionFor(state, QStringLiteral("dir ze")); }

}  // namespace

BENCHMARK(BM_DocumentSearch)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CreateOptionsWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FindCommand)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PredictFileShortcut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PredictFolderShortcut)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
