// Where users wait, each measured side by side with its yardstick in the same run:
// - a document opened from the command box (Enter to the open) against find(1) on the same
//   tree of 10,000 folders, the documents list's walk and the creation of the Options window
//   (which walks it to fill that list) over that tree against find too;
// - one Fast Strell prediction in an install directory of 10,000 files with a 32,000-character
//   folder database;
// - velmos.exe from its start to its window, and its idle memory, against a minimal Qt Widgets
//   program that shows one empty window (needs an X display: run under xvfb-run -a), and
//   against the velmos.exe of another build's distribution folder when VELMO_OTHER_DIST
//   names one;
// - the summon of the running bar from another program's window, `velmo-strell --show`
//   against `velmos.exe --show`, under openbox (started here when no window manager runs).
#include "benchmarks/spawn_program.h"
#include "benchmarks/start_up_timer.h"
#include "benchmarks/summon_timer.h"
#include "benchmarks/sway_focus_timer.h"
#include "launcher/options/document_listing.h"
#include "launcher/options/options_window.h"
#include "launcher/window/command_box.h"
#include "launcher/window/fast_strell.h"
#include "launcher/window/launcher_application.h"
#include "launcher/window/launcher_window.h"
#include "platform/dosfs/dosfs.h"
#include "platform/desktop/buffer_integration.h"
#include "platform/desktop/wayland_display_probe.h"
#include "platform/desktop/x11_connection.h"
#include "platform/dosfs/folder_walk.h"
#include "platform/shell/shell.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/modals.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <optional>
#include <thread>
#include <fcntl.h>
#include <spawn.h>
#include <csignal>
#include <sys/wait.h>

extern char** environ;

namespace {

using platform::dosfs::DosFs;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Touch(const QString& hostPath) {
    QFile file(hostPath);
    file.open(QIODevice::WriteOnly);
}

// One launcher application on a prefix of its own, started as a user starts it (its window
// on the offscreen platform), with a recording shell.
struct BenchLauncher {
    BenchLauncher() : fs(dir.path() + QStringLiteral("/prefix")), shell(fs), app({fs, shell, boxes, modals}) {
        fs.makeFolder(QStringLiteral("c:\\velmos"));
        fs.makeFolder(QStringLiteral("c:\\velmos\\vmx"));
        fs.writeFile(QStringLiteral("c:\\velmos\\first.vlm"), "Not first time\r\n");
        fs.writeFile(QStringLiteral("c:\\velmos\\docs.vlm"), "c:\\my documents\r\n");
        fs.writeFile(QStringLiteral("c:\\velmos\\dirname.vlm"), "\"\"\r\n");
        fs.writeFile(QStringLiteral("c:\\velmos\\webname.vlm"), "\"\"\r\n");
        app.start(QStringLiteral("c:\\velmos"));
    }
    QString host(const QString& dosPath) const { return fs.toHost(dosPath); }
    launcher::CommandBox& box() { return *app.window().commandBox(); }

    QTemporaryDir dir;
    DosFs fs;
    platform::shell::RecordingShell shell;
    platform::ui::ScreenMessageBoxes boxes;
    platform::ui::ScreenModals modals;
    launcher::LauncherApplication app;
};

// ---- the document walk ----------------------------------------------------------------------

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
                Touch(topFolder + QStringLiteral("/notes%1.txt").arg(f));
            for (int sub = 0; sub < 99; ++sub) {
                const QString leaf = topFolder + QStringLiteral("/part%1").arg(sub, 2, 10, QLatin1Char('0'));
                QDir().mkpath(leaf);
                for (int f = 0; f < 10; ++f)
                    Touch(leaf + QStringLiteral("/draft%1.doc").arg(f));
            }
        }
        Touch(docs + QStringLiteral("/project042/part17/needle.doc"));
        bench->app.state().DocsFolder = QStringLiteral("c:\\my documents");
        bench->fs.writeFile(QStringLiteral("c:\\velmos\\dirname.vlm"), "\"work c:\\work\"\r\n");
        bench->fs.writeFile(QStringLiteral("c:\\velmos\\webname.vlm"), "\"ms http://www.example.com\"\r\n");
        return bench;
    }();
    return *tree;
}

double MillisecondsOfFind(benchmark::State& state, const QString& hostFolder) {
    const QByteArray folder = QFile::encodeName(hostFolder);
    char* argv[] = {const_cast<char*>("find"), const_cast<char*>(folder.constData()), const_cast<char*>("-name"),
                    const_cast<char*>("needle.doc"), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "find", &actions, nullptr, argv, environ) != 0)
        state.SkipWithError("find could not be started");
    int status = 0;
    waitpid(pid, &status, 0);
    const double elapsed = MillisecondsSince(start);
    posix_spawn_file_actions_destroy(&actions);
    return elapsed;
}

// Runs the measured step and find in turn, each iteration, so that both meet the same load.
template <typename Step>
void AgainstFind(benchmark::State& state, const QString& hostFolder, Step step) {
    double stepTotal = 0;
    double findTotal = 0;
    for (auto _ : state) {
        const double stepTime = step();
        const double findTime = MillisecondsOfFind(state, hostFolder);
        state.SetIterationTime(stepTime / 1000.0);
        stepTotal += stepTime;
        findTotal += findTime;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["find_ms"] = findTotal / n;
    state.counters["against_find"] = stepTotal / findTotal;
}

// Typed into the command box; measured from Enter to the shell's open of the document.
void BM_DocumentOpenAgainstFind(benchmark::State& state) {
    BenchLauncher& tree = DocumentTree();
    AgainstFind(state, tree.host(QStringLiteral("c:\\my documents")), [&] {
        tree.box().setText(QStringLiteral("needle.doc"));
        tree.shell.clear();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        const auto start = Clock::now();
        QApplication::sendEvent(&tree.box(), &enter);
        const double elapsed = MillisecondsSince(start);
        if (tree.shell.calls().size() != 1 || !tree.shell.calls().first().file.endsWith(QLatin1String("needle.doc")))
            state.SkipWithError("needle.doc was not opened");
        return elapsed;
    });
}

// The documents list's walk on the same tree as the Options window makes it with FolderWalk:
// window events once per folder, the documents folder's own files (hidden ones included),
// then the files of every folder without subfolders. Only filling the list is left out.
// With no readers, every folder is read when the walk comes to it.
void BM_DocumentsListWalkAgainstFind(benchmark::State& state) {
    BenchLauncher& tree = DocumentTree();
    const int readers = static_cast<int>(state.range(0));
    AgainstFind(state, tree.host(QStringLiteral("c:\\my documents")), [&] {
        const auto start = Clock::now();
        const platform::dosfs::FolderView docs = tree.fs.viewFolder(QStringLiteral("c:\\my documents"));
        QStringList documents = docs.matches(QStringLiteral("*.*"), platform::dosfs::Hidden);
        platform::dosfs::FolderWalk walk(docs, platform::dosfs::FolderWalk::Reading::EntriesAndFileAttributes, readers);
        while (const auto folder = walk.next()) {
            platform::ui::DoEvents();
            if (folder->path() != docs.path() && folder->subfolders().isEmpty())
                documents += folder->matches(QStringLiteral("*.*"));
        }
        const double elapsed = MillisecondsSince(start);
        if (documents.size() != 10 * 100 * 99 + 1)
            state.SkipWithError("the list is not complete");
        return elapsed;
    });
}

// The documents list as the Options window's Load makes it: the same walk, the files sorted.
void BM_DocumentsListAgainstFind(benchmark::State& state) {
    BenchLauncher& tree = DocumentTree();
    AgainstFind(state, tree.host(QStringLiteral("c:\\my documents")), [&] {
        const auto start = Clock::now();
        const launcher::DocumentListing listing = launcher::ListDocuments(tree.fs, QStringLiteral("c:\\my documents"));
        const double elapsed = MillisecondsSince(start);
        if (listing.names.size() != 10 * 100 * 99 + 1)
            state.SkipWithError("the list is not complete");
        return elapsed;
    });
}

// A new Options window runs its Load: both databases read and the documents list filled from
// the same tree (99,001 documents), with window events once per folder.
void BM_CreateOptionsWindowAgainstFind(benchmark::State& state) {
    BenchLauncher& tree = DocumentTree();
    AgainstFind(state, tree.host(QStringLiteral("c:\\my documents")), [&] {
        const auto start = Clock::now();
        launcher::OptionsWindow window(tree.app.optionsRoles(), nullptr);
        window.Load();
        const double elapsed = MillisecondsSince(start);
        benchmark::DoNotOptimize(&window);
        return elapsed;
    });
}

// ---- Fast Strell ----------------------------------------------------------------------------

// 10,000 files in the install directory and a 32,000-character folder database.
BenchLauncher& CrowdedInstallDir() {
    static BenchLauncher* crowded = [] {
        auto* bench = new BenchLauncher;
        const QString install = bench->host(QStringLiteral("c:\\velmos"));
        for (int i = 0; i < 10000; ++i)
            Touch(install + QStringLiteral("/file%1.txt").arg(i, 5, 10, QLatin1Char('0')));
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

// ---- start-up -------------------------------------------------------------------------------

// The environment of this program for one started on the X display, and the variables given.
std::vector<std::string> DisplayEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> out;
    for (char** variable = environ; *variable; ++variable) {
        if (std::string(*variable).rfind("QT_QPA_PLATFORM=", 0) != 0)
            out.emplace_back(*variable);
    }
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

// velmos.exe of a distribution folder installed in c:\velmos of a prefix of its own, past its
// first start.
struct InstalledLauncher {
    explicit InstalledLauncher(const QString& distFolder = QStringLiteral(VELMO_DIST_DIR)) {
        const QString prefix = dir.path() + QStringLiteral("/prefix");
        DosFs fs(prefix);
        fs.makeFolder(QStringLiteral("c:\\velmos"));
        fs.makeFolder(QStringLiteral("c:\\velmos\\vmx"));
        const QString install = fs.toHost(QStringLiteral("c:\\velmos"));
        for (const QString& name : QDir(distFolder).entryList(QDir::Files))
            QFile::copy(distFolder + QLatin1Char('/') + name, install + QLatin1Char('/') + name);
        fs.writeFile(QStringLiteral("c:\\velmos\\first.vlm"), "Not first time\r\n");
        fs.writeFile(QStringLiteral("c:\\velmos\\docs.vlm"), "c:\\my documents\r\n");
        program = QFile::encodeName(install + QStringLiteral("/velmos.exe")).toStdString();
        environment = DisplayEnvironment({"VELMO_PREFIX=" + QFile::encodeName(prefix).toStdString()});
    }
    QTemporaryDir dir;
    std::string program;
    std::vector<std::string> environment;
};

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Three runs of twenty starts a side, one after the other in one process; each run's figures
// are the medians of its starts, and what is reported is the median of the three runs' figures.
constexpr int Runs = 3;
constexpr int StartsPerRun = 20;

// What a start-up benchmark runs in turn, and what each of its starts took.
struct Contender {
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string title;  // for a compositor to name its window
    struct Start {
        int run = 0;
        double ms = 0, rssKiB = 0, pssKiB = 0;
    };
    std::vector<Start> starts;

    void count(int iteration, double ms, const benchmarks::MemoryKiB& memory) {
        starts.push_back({iteration / StartsPerRun, ms, static_cast<double>(memory.resident),
                          static_cast<double>(memory.proportional)});
    }
    double medianOf(int run, double Start::*figure) const {
        std::vector<double> values;
        for (const Start& start : starts)
            if (start.run == run)
                values.push_back(start.*figure);
        return Median(values);
    }
    double ms(int run) const { return medianOf(run, &Start::ms); }
    double rss(int run) const { return medianOf(run, &Start::rssKiB); }
    double pss(int run) const { return medianOf(run, &Start::pssKiB); }
};

// The median over the runs of a figure of each run.
template <typename Figure>
double OverRuns(Figure figure) {
    std::vector<double> values;
    for (int run = 0; run < Runs; ++run)
        values.push_back(figure(run));
    return Median(values);
}

// The figure of each run as counters of their own (`name_1` ...), and their median as `name`.
template <typename Figure>
void CountOverRuns(benchmark::State& state, const std::string& name, Figure figure) {
    for (int run = 0; run < Runs; ++run)
        state.counters[name + "_" + std::to_string(run + 1)] = figure(run);
    state.counters[name] = OverRuns(figure);
}

// A start that showed no window within the timers' ten seconds counts that long.
constexpr double LostStartMs = 10000;

// Memory is read this long after a start: the launcher's idle state, its first paint's work
// done.
constexpr std::chrono::milliseconds IdleAfterStart{3000};

// Each iteration starts velmos.exe, the minimal window at the launcher window's size, the
// minimal window at Qt's default size, the window with text at the launcher window's size
// and, when VELMO_OTHER_DIST names a distribution folder, its velmos.exe, one after the other.
// Every figure is the median of the run's starts; the ratios are those of the medians.
void BM_StartUpAgainstMinimalWindow(benchmark::State& state) {
    benchmarks::StartUpTimer timer;
    if (!timer.connected()) {
        state.SkipWithError("needs an X display (run under xvfb-run -a)");
        return;
    }
    const InstalledLauncher launcher;
    BenchLauncher sizes;  // the launcher window's client size, as laid out
    const QSize size = sizes.app.window().size();
    const std::vector<std::string> minimalEnvironment = DisplayEnvironment({});
    const std::string width = std::to_string(size.width()), height = std::to_string(size.height());
    std::vector<Contender> contenders = {
        {{launcher.program}, launcher.environment, {}, {}},
        {{MINIMAL_WINDOW, width, height}, minimalEnvironment, {}, {}},
        {{MINIMAL_WINDOW}, minimalEnvironment, {}, {}},
        {{MINIMAL_WINDOW, width, height, "text"}, minimalEnvironment, {}, {}},
    };
    // Another build of the launcher, for a figure of what a build option costs.
    const QString otherDist = qEnvironmentVariable("VELMO_OTHER_DIST");
    std::optional<InstalledLauncher> other;
    if (!otherDist.isEmpty()) {
        other.emplace(otherDist);
        contenders.push_back({{other->program}, other->environment, {}, {}});
    }
    // A first start of each, not counted: it writes path.vlm and fills the file caches.
    for (const Contender& contender : contenders)
        timer.run(contender.arguments, contender.environment, std::chrono::milliseconds(0));

    // A start that shows no window is told and counted; the runs go on.
    int failed = 0;
    int iteration = 0;
    for (auto _ : state) {
        for (std::size_t c = 0; c < contenders.size(); ++c) {
            const auto figures = timer.run(contenders[c].arguments, contenders[c].environment, IdleAfterStart);
            if (!figures) {
                std::fprintf(stderr, "%s showed no window\n", contenders[c].arguments[0].c_str());
                ++failed;
                if (c == 0)
                    state.SetIterationTime(LostStartMs / 1000.0);
                continue;
            }
            contenders[c].count(iteration, figures->millisecondsToWindow, figures->memory);
            if (c == 0)
                state.SetIterationTime(figures->millisecondsToWindow / 1000.0);
        }
        ++iteration;
    }
    state.counters["failed_starts"] = failed;
    const Contender& velmos = contenders[0];
    const Contender& minimal = contenders[1];
    const Contender& defaultSize = contenders[2];
    const Contender& text = contenders[3];
    state.counters["median_ms"] = OverRuns([&](int r) { return velmos.ms(r); });
    state.counters["minimal_ms"] = OverRuns([&](int r) { return minimal.ms(r); });
    state.counters["text_window_ms"] = OverRuns([&](int r) { return text.ms(r); });
    state.counters["time_against_minimal"] = OverRuns([&](int r) { return velmos.ms(r) / minimal.ms(r); });
    state.counters["time_against_default_size"] = OverRuns([&](int r) { return velmos.ms(r) / defaultSize.ms(r); });
    state.counters["text_window_against_minimal"] = OverRuns([&](int r) { return text.ms(r) / minimal.ms(r); });
    CountOverRuns(state, "time_against_text_window", [&](int r) { return velmos.ms(r) / text.ms(r); });
    state.counters["velmos_rss_KiB"] = OverRuns([&](int r) { return velmos.rss(r); });
    state.counters["velmos_pss_KiB"] = OverRuns([&](int r) { return velmos.pss(r); });
    state.counters["minimal_rss_KiB"] = OverRuns([&](int r) { return minimal.rss(r); });
    state.counters["text_window_rss_KiB"] = OverRuns([&](int r) { return text.rss(r); });
    state.counters["text_window_pss_KiB"] = OverRuns([&](int r) { return text.pss(r); });
    state.counters["rss_against_minimal"] = OverRuns([&](int r) { return velmos.rss(r) / minimal.rss(r); });
    state.counters["rss_against_default_size"] = OverRuns([&](int r) { return velmos.rss(r) / defaultSize.rss(r); });
    state.counters["text_window_rss_against_minimal"] = OverRuns([&](int r) { return text.rss(r) / minimal.rss(r); });
    CountOverRuns(state, "rss_against_text_window", [&](int r) { return velmos.rss(r) / text.rss(r); });
    state.counters["pss_against_text_window"] = OverRuns([&](int r) { return velmos.pss(r) / text.pss(r); });
    if (other) {
        const Contender& before = contenders[4];
        state.counters["other_ms"] = OverRuns([&](int r) { return before.ms(r); });
        state.counters["time_against_other"] = OverRuns([&](int r) { return velmos.ms(r) / before.ms(r); });
        CountOverRuns(state, "other_time_against_text_window", [&](int r) { return before.ms(r) / text.ms(r); });
        state.counters["other_rss_KiB"] = OverRuns([&](int r) { return before.rss(r); });
        state.counters["other_pss_KiB"] = OverRuns([&](int r) { return before.pss(r); });
        CountOverRuns(state, "other_rss_against_text_window", [&](int r) { return before.rss(r) / text.rss(r); });
    }
}

// ---- the summon ------------------------------------------------------------------------------

// The running bar of an installed launcher, summoned from another program's window in turn
// by velmo-strell --show and by velmos.exe --show; each time from the start of the command
// to the window manager naming the bar the active window.
void BM_SummonAgainstVelmosShow(benchmark::State& state) {
    benchmarks::SummonTimer timer;
    if (!timer.problem().empty()) {
        state.SkipWithError(timer.problem().c_str());
        return;
    }
    const InstalledLauncher launcher;
    const std::vector<std::string> strellShow = {VELMO_STRELL, "--show"};
    const std::vector<std::string> velmosShow = {launcher.program, "--show"};
    // The launcher started as users start it; its bar is active once it is up.
    const pid_t running = benchmarks::SpawnProgram({VELMO_STRELL}, launcher.environment);
    if (running < 0) {
        state.SkipWithError("velmo-strell could not be started");
        return;
    }
    const unsigned bar = timer.waitForOtherActive(Clock::now() + std::chrono::seconds(20));
    double strellTotal = 0;
    double velmosTotal = 0;
    double strellSlowest = 0;
    for (auto _ : state) {
        const auto strell = timer.run(strellShow, launcher.environment);
        const auto velmos = timer.run(velmosShow, launcher.environment);
        if (bar == 0 || !strell || !velmos || strell->activeWindow != bar || velmos->activeWindow != bar) {
            state.SkipWithError("a summon did not make the bar the active window");
            break;
        }
        state.SetIterationTime(strell->millisecondsToActive / 1000.0);
        strellTotal += strell->millisecondsToActive;
        velmosTotal += velmos->millisecondsToActive;
        strellSlowest = std::max(strellSlowest, strell->millisecondsToActive);
    }
    kill(running, SIGTERM);
    waitpid(running, nullptr, 0);
    const double n = static_cast<double>(state.iterations());
    state.counters["velmos_show_ms"] = velmosTotal / n;
    state.counters["against_velmos_show"] = strellTotal / velmosTotal;
    state.counters["slowest_ms"] = strellSlowest;
}

// A summon that did not bring the bar within the timer's ten seconds counts that long.
constexpr double LostSummonMs = 10000;

// The median and the slowest of the summons' times, and how many were lost, as counters.
void MedianAndSlowest(benchmark::State& state, std::vector<double> milliseconds, int lost) {
    state.counters["lost"] = lost;
    if (milliseconds.empty())
        return;
    std::sort(milliseconds.begin(), milliseconds.end());
    const std::size_t middle = milliseconds.size() / 2;
    state.counters["median_ms"] = milliseconds.size() % 2 ? milliseconds[middle]
                                                           : (milliseconds[middle - 1] + milliseconds[middle]) / 2;
    state.counters["slowest_ms"] = milliseconds.back();
}

// Under sway, with the plugin the launcher picks itself: from the start of
// `velmo-strell --show` until sway's IPC reports the bar focused.
void BM_SummonUnderSway(benchmark::State& state) {
    benchmarks::SwayFocusTimer timer;
    if (!timer.problem().empty()) {
        state.SkipWithError(timer.problem().c_str());
        return;
    }
    const InstalledLauncher launcher;
    const pid_t running = benchmarks::SpawnProgram({VELMO_STRELL}, launcher.environment);
    if (running < 0 || !timer.waitForFocus("Velmo Strell", Clock::now() + std::chrono::seconds(20))) {
        state.SkipWithError("velmo-strell showed no focused bar");
        return;
    }
    std::vector<double> milliseconds;
    int lost = 0;
    for (auto _ : state) {
        const auto summon = timer.run({VELMO_STRELL, "--show"}, launcher.environment, "Velmo Strell");
        if (!summon)
            ++lost;
        state.SetIterationTime(summon.value_or(LostSummonMs) / 1000.0);
        if (summon)
            milliseconds.push_back(*summon);
    }
    kill(running, SIGTERM);
    waitpid(running, nullptr, 0);
    MedianAndSlowest(state, milliseconds, lost);
}

// Runs a sway command through swaymsg; whether it ran.
bool SwayCommand(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    std::vector<std::string> arguments = {"/usr/bin/swaymsg", "--"};
    arguments.insert(arguments.end(), command.begin(), command.end());
    const pid_t pid = benchmarks::SpawnProgram(arguments, environment);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Under sway, the key pressed (wtype) until sway's IPC reports the bar focused, in turn: the
// launcher's own key from hotkey.vlm (ctrl+alt+space, bound by the launcher through sway's
// IPC), and a sway binding that runs `velmo-strell --show` (ctrl+alt+b, made as a config line
// makes it; the summon's token moves the focus under focus_on_window_activation focus, which
// benchmarks/under_compositor.sh sets). Fifty each: `median_ms` (own key), `bound_median_ms`.
void BM_HotkeyUnderSway(benchmark::State& state) {
    benchmarks::SwayFocusTimer timer;
    if (!timer.problem().empty()) {
        state.SkipWithError(timer.problem().c_str());
        return;
    }
    const InstalledLauncher launcher;
    {
        DosFs fs(launcher.dir.path() + QStringLiteral("/prefix"));
        fs.writeFile(QStringLiteral("c:\\velmos\\hotkey.vlm"), "ctrl+alt+space\r\n");
    }
    const std::vector<std::string> ownKey = {"/usr/bin/wtype", "-M", "ctrl", "-M", "alt", "-k", "space", "-m", "alt", "-m", "ctrl"};
    const std::vector<std::string> boundKey = {"/usr/bin/wtype", "-M", "ctrl", "-M", "alt", "-k", "b", "-m", "alt", "-m", "ctrl"};
    const std::string prefix = QFile::encodeName(launcher.dir.path() + QStringLiteral("/prefix")).toStdString();
    if (!SwayCommand({"bindsym", "Ctrl+Mod1+b", "exec", "env", "VELMO_PREFIX=" + prefix, VELMO_STRELL, "--show"},
                     launcher.environment)) {
        state.SkipWithError("sway took no binding for velmo-strell --show");
        return;
    }
    const pid_t running = benchmarks::SpawnProgram({VELMO_STRELL}, launcher.environment);
    if (running < 0 || !timer.waitForFocus("Velmo Strell", Clock::now() + std::chrono::seconds(20))) {
        state.SkipWithError("velmo-strell showed no focused bar");
        return;
    }
    // Not counted: the launcher binds its key once its bar has been drawn.
    bool armed = false;
    for (int tries = 0; tries < 20 && !armed; ++tries)
        armed = timer.run(ownKey, launcher.environment, "Velmo Strell").has_value();
    std::vector<double> own, bound;
    int lost = 0;
    for (auto _ : state) {
        std::optional<double> byOwnKey;
        if (armed)
            byOwnKey = timer.run(ownKey, launcher.environment, "Velmo Strell");
        const auto byBinding = timer.run(boundKey, launcher.environment, "Velmo Strell");
        lost += !byOwnKey;
        state.SetIterationTime(byOwnKey.value_or(LostSummonMs) / 1000.0);
        if (byOwnKey)
            own.push_back(*byOwnKey);
        if (byBinding)
            bound.push_back(*byBinding);
    }
    kill(running, SIGTERM);
    waitpid(running, nullptr, 0);
    SwayCommand({"unbindsym", "Ctrl+Mod1+b"}, launcher.environment);
    MedianAndSlowest(state, own, lost);
    state.counters["bound_median_ms"] = Median(bound);
    state.counters["bound_lost"] = static_cast<double>(state.iterations()) - static_cast<double>(bound.size());
}

// Under sway, natively: velmos.exe with the plugin it picks there, against the window with
// text at the launcher window's size on Qt's Wayland plugin with the same buffer integration
// (and another build's velmos.exe when VELMO_OTHER_DIST names its distribution folder), in
// turn: from the start until sway focuses the window (the cold start to focus), and the
// memory three seconds after the start; medians of the run's starts.
void BM_StartUpUnderSway(benchmark::State& state) {
    benchmarks::SwayFocusTimer timer;
    if (!timer.problem().empty()) {
        state.SkipWithError(timer.problem().c_str());
        return;
    }
    const InstalledLauncher launcher;
    BenchLauncher sizes;  // the launcher window's client size, as laid out
    const QSize size = sizes.app.window().size();
    std::vector<std::string> textEnvironment = DisplayEnvironment({"QT_QPA_PLATFORM=wayland"});
    const QByteArray users = qgetenv(platform::desktop::BufferIntegrationVariable);
    if (platform::desktop::GoesWithoutBufferIntegration(
            "wayland", users.toStdString(), platform::desktop::DecoratesWindows(platform::desktop::WaylandDisplayAtStart())))
        textEnvironment.push_back(std::string(platform::desktop::BufferIntegrationVariable) + "=none");
    std::vector<Contender> contenders = {
        {{launcher.program}, launcher.environment, "Velmo Strell", {}},
        {{MINIMAL_WINDOW, std::to_string(size.width()), std::to_string(size.height()), "text"}, textEnvironment,
         "Qt text window", {}},
    };
    const QString otherDist = qEnvironmentVariable("VELMO_OTHER_DIST");
    std::optional<InstalledLauncher> other;
    if (!otherDist.isEmpty()) {
        other.emplace(otherDist);
        contenders.push_back({{other->program}, other->environment, "Velmo Strell", {}});
    }
    const auto run = [&timer](Contender& contender, int iteration, std::chrono::milliseconds idle) {
        const auto start = Clock::now();
        const auto started = timer.start(contender.arguments, contender.environment, contender.title);
        if (!started)
            return false;
        std::this_thread::sleep_until(start + idle);
        const benchmarks::MemoryKiB memory = benchmarks::MemoryOf(started->pid);
        kill(started->pid, SIGTERM);
        waitpid(started->pid, nullptr, 0);
        if (iteration >= 0)
            contender.count(iteration, started->millisecondsToFocus, memory);
        return true;
    };
    // A first start of each, not counted: it writes path.vlm and fills the file caches.
    for (Contender& contender : contenders)
        run(contender, -1, std::chrono::milliseconds(0));
    int failed = 0;
    int iteration = 0;
    for (auto _ : state) {
        for (std::size_t c = 0; c < contenders.size(); ++c) {
            if (!run(contenders[c], iteration, IdleAfterStart)) {
                std::fprintf(stderr, "sway focused no window titled %s\n", contenders[c].title.c_str());
                ++failed;
                if (c == 0)
                    state.SetIterationTime(LostStartMs / 1000.0);
                continue;
            }
            if (c == 0)
                state.SetIterationTime(contenders[c].starts.back().ms / 1000.0);
        }
        ++iteration;
    }
    state.counters["failed_starts"] = failed;
    const Contender& velmos = contenders[0];
    const Contender& text = contenders[1];
    state.counters["median_ms"] = OverRuns([&](int r) { return velmos.ms(r); });
    state.counters["text_window_median_ms"] = OverRuns([&](int r) { return text.ms(r); });
    CountOverRuns(state, "time_against_text_window", [&](int r) { return velmos.ms(r) / text.ms(r); });
    state.counters["velmos_rss_KiB"] = OverRuns([&](int r) { return velmos.rss(r); });
    state.counters["velmos_pss_KiB"] = OverRuns([&](int r) { return velmos.pss(r); });
    state.counters["text_window_rss_KiB"] = OverRuns([&](int r) { return text.rss(r); });
    state.counters["text_window_pss_KiB"] = OverRuns([&](int r) { return text.pss(r); });
    CountOverRuns(state, "rss_against_text_window", [&](int r) { return velmos.rss(r) / text.rss(r); });
    state.counters["pss_against_text_window"] = OverRuns([&](int r) { return velmos.pss(r) / text.pss(r); });
    if (other) {
        const Contender& before = contenders[2];
        state.counters["other_median_ms"] = OverRuns([&](int r) { return before.ms(r); });
        state.counters["time_against_other"] = OverRuns([&](int r) { return velmos.ms(r) / before.ms(r); });
        CountOverRuns(state, "other_time_against_text_window", [&](int r) { return before.ms(r) / text.ms(r); });
        state.counters["other_rss_KiB"] = OverRuns([&](int r) { return before.rss(r); });
        state.counters["other_pss_KiB"] = OverRuns([&](int r) { return before.pss(r); });
    }
}

// The window manager's name, as it gives it on its check window; empty when none runs.
std::string WindowManagerName() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    std::string name;
    if (!xcb_connection_has_error(connection)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const auto property = [&](xcb_window_t window, const char* atom, xcb_atom_t type) {
            const xcb_atom_t named = platform::desktop::AtomNamed(connection, atom);
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, window, named, type, 0, 256), nullptr);
            std::string value;
            if (reply)
                value.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                             static_cast<std::size_t>(xcb_get_property_value_length(reply)));
            std::free(reply);
            return value;
        };
        const std::string check = property(root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
        if (check.size() == 4) {
            xcb_window_t window = 0;
            std::memcpy(&window, check.data(), 4);
            name = property(window, "_NET_WM_NAME", platform::desktop::AtomNamed(connection, "UTF8_STRING"));
        }
    }
    xcb_disconnect(connection);
    return name;
}

// Under mutter, with the plugin the launcher picks itself (an X11 window through Xwayland):
// from the start of `velmo-strell --show` until mutter names the bar the active window.
void BM_SummonUnderMutter(benchmark::State& state) {
    if (std::getenv("WAYLAND_DISPLAY") == nullptr || WindowManagerName() != "Mutter") {
        state.SkipWithError("needs a running mutter (WAYLAND_DISPLAY, and DISPLAY naming its Xwayland)");
        return;
    }
    benchmarks::SummonTimer timer;
    if (!timer.problem().empty()) {
        state.SkipWithError(timer.problem().c_str());
        return;
    }
    const InstalledLauncher launcher;
    const pid_t running = benchmarks::SpawnProgram({VELMO_STRELL}, launcher.environment);
    const unsigned bar = running < 0 ? 0 : timer.waitForOtherActive(Clock::now() + std::chrono::seconds(20));
    if (bar == 0) {
        if (running > 0) {
            kill(running, SIGTERM);
            waitpid(running, nullptr, 0);
        }
        state.SkipWithError("velmo-strell showed no active bar");
        return;
    }
    std::vector<double> milliseconds;
    int lost = 0;
    for (auto _ : state) {
        const auto summon = timer.run({VELMO_STRELL, "--show"}, launcher.environment);
        const bool made = summon && summon->activeWindow == bar;
        if (!made)
            ++lost;
        state.SetIterationTime((made ? summon->millisecondsToActive : LostSummonMs) / 1000.0);
        if (made)
            milliseconds.push_back(summon->millisecondsToActive);
    }
    kill(running, SIGTERM);
    waitpid(running, nullptr, 0);
    MedianAndSlowest(state, milliseconds, lost);
}

}  // namespace

BENCHMARK(BM_DocumentOpenAgainstFind)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK(BM_DocumentsListWalkAgainstFind)
    ->ArgName("readers")->Arg(0)->Arg(platform::dosfs::FolderWalk::DefaultReaders)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK(BM_DocumentsListAgainstFind)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK(BM_CreateOptionsWindowAgainstFind)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK(BM_PredictFileShortcut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PredictFolderShortcut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartUpAgainstMinimalWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Runs * StartsPerRun);
BENCHMARK(BM_SummonAgainstVelmosShow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(BM_SummonUnderSway)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(BM_HotkeyUnderSway)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(BM_StartUpUnderSway)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Runs * StartsPerRun);
BENCHMARK(BM_SummonUnderMutter)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
