/*
 * Times how long a command takes to bring a titled window into focus under sway. The constructor
 * subscribes to window events and maps an X11 window of its own; each focus event then adds a
 * title to focused_, which waitForFocus consumes. Both run() and start() first give the own window
 * the focus, so that the target has to gain it, then drop old titles and spawn the command. Events
 * arrive only while the Qt event loop turns, so each wait for sway goes through RunUntil.
 */
#include "benchmarks/sway_focus_timer.h"

#include "benchmarks/spawn_program.h"

#include "platform/desktop/sway_ipc.h"
#include "platform/desktop/x11_connection.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace benchmarks {

namespace {

using Clock = std::chrono::steady_clock;
using platform::desktop::SwayIpc;
namespace sway_message = platform::desktop::sway_message;
namespace sway_event = platform::desktop::sway_event;

const std::string OwnTitle = "another program";

// Runs this program's event loop until `done` says so or the deadline passes.
template <typename Done>
bool RunUntil(Done done, Clock::time_point deadline) {
    // The condition is tested before the time, so something already true succeeds even when the
    // deadline has passed.
    while (!done()) {
        // Rounded up, so a remaining 0.4 ms counts as 1 ms and not as time run out.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        QEventLoop loop;
        // processEvents blocks until something happens; the timer wakes it after at most 50 ms so
        // that the condition and the deadline are looked at again.
        QTimer::singleShot(std::min(left, std::chrono::milliseconds(50)), &loop, &QEventLoop::quit);
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// sway's answer to one message, taken from the event loop; the client's deadline ends the wait.
std::optional<QJsonDocument> Answer(SwayIpc& sway, std::uint32_t type, const QByteArray& payload) {
    // Kept apart from the answer because the callback may also deliver an empty one, which must
    // end the wait as well.
    bool answered = false;
    std::optional<QJsonDocument> answer;
    sway.ask(type, payload, [&](std::optional<QJsonDocument> reply) {
        answer = std::move(reply);
        answered = true;
    });
    RunUntil([&] { return answered; }, Clock::now() + std::chrono::seconds(10));
    return answer;
}

// The title of the focused window in sway's tree, or empty.
QString FocusedIn(const QJsonObject& node) {
    // Depth first, with tiled children before floating ones. A focused node without a name gives
    // the same empty result as no focused node.
    if (node.value("focused").toBool())
        return node.value("name").toString();
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const auto child : node.value(children).toArray()) {
            const QString found = FocusedIn(child.toObject());
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}

}  // namespace

SwayFocusTimer::SwayFocusTimer() {
    const QString socket = qEnvironmentVariable("SWAYSOCK");
    if (socket.isEmpty()) {
        problem_ = "needs a running sway (SWAYSOCK names its IPC socket)";
        return;
    }
    sway_ = std::make_unique<SwayIpc>(socket);
    // Connected before subscribing, so that no event following the subscription is missed.
    QObject::connect(sway_.get(), &SwayIpc::eventArrived, [this](std::uint32_t type, const QJsonObject& event) {
        if (type == sway_event::Window && event.value("change").toString() == QLatin1String("focus"))
            focused_.push_back(event.value("container").toObject().value("name").toString().toStdString());
    });
    // Without an answer in five seconds, subscribed stays false and is treated like a refusal.
    bool answered = false, subscribed = false;
    sway_->subscribe({QStringLiteral("window")}, [&](bool agreed) {
        subscribed = agreed;
        answered = true;
    });
    RunUntil([&] { return answered; }, Clock::now() + std::chrono::seconds(5));
    if (!subscribed) {
        problem_ = "sway does not answer a subscription to window events";
        return;
    }
    connection_ = xcb_connect(nullptr, nullptr);
    // A failed connection stays in connection_, and the destructor releases it.
    if (xcb_connection_has_error(connection_)) {
        problem_ = "needs sway's Xwayland (DISPLAY) for a window of this program";
        return;
    }
    // "Another program's window": one of this program, an X11 one as most users' programs are.
    // sway starts Xwayland when the first client comes; a window mapped before its window
    // manager runs is never managed.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const auto managed = Clock::now() + std::chrono::seconds(10);
    // If no window manager appears in time, the code goes on, and FocusOwnWindow below decides
    // whether the timer is usable.
    while (!platform::desktop::WindowManagerRuns(connection_, screen->root) && Clock::now() < managed)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const xcb_window_t own = xcb_generate_id(connection_);
    // Painted, so that Xwayland hands sway a surface with something on it, which maps it.
    const uint32_t background = screen->white_pixel;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, own, screen->root, 0, 0, 300, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, &background);
    // The title is how FocusOwnWindow finds this window, both in sway's tree and in the focus
    // command, so it is set before mapping.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, own, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(OwnTitle.size()), OwnTitle.data());
    xcb_map_window(connection_, own);
    xcb_flush(connection_);
    if (!FocusOwnWindow())
        problem_ = "sway gives this program's window no focus";
}

SwayFocusTimer::~SwayFocusTimer() {
    // Closing the connection also makes the X server destroy the window created on it.
    if (connection_)
        xcb_disconnect(connection_);
}

bool SwayFocusTimer::waitForFocus(const std::string& title, Clock::time_point deadline) {
    return RunUntil(
        [&] {
            // Titles ahead of the match are discarded and later ones stay queued: waiting for "b"
            // in "a", "b", "c" leaves "c" for the next call.
            while (!focused_.empty()) {
                const bool match = focused_.front() == title;
                focused_.pop_front();
                if (match)
                    return true;
            }
            return false;
        },
        deadline);
}

// Forgets the events sway has sent so far.
void SwayFocusTimer::DropEvents() {
    // Events that have arrived but are not yet dispatched must reach focused_ before it is
    // cleared, or they would show up in the next wait.
    QCoreApplication::processEvents();
    focused_.clear();
}

// Asked again while sway has not taken the new window in yet.
bool SwayFocusTimer::FocusOwnWindow() {
    // Each round looks at the tree, sends the focus command and waits up to 250 ms for the event,
    // until ten seconds are used up.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        // A window that has the focus already gets no focus event.
        const auto tree = Answer(*sway_, sway_message::GetTree, {});
        if (!tree)
            return false;
        if (FocusedIn(tree->object()).toStdString() == OwnTitle)
            return true;
        // The title is a regular expression in sway's criteria; the anchors keep it from matching
        // a longer title such as "another program 2".
        const QByteArray focus = QByteArray::fromStdString("[title=\"^" + OwnTitle + "$\"] focus");
        // Just a missing reply gives up. What the reply says is not examined, since a command that
        // found no window yet is simply sent again.
        if (!Answer(*sway_, sway_message::RunCommand, focus))
            return false;
        if (waitForFocus(OwnTitle, std::min(deadline, Clock::now() + std::chrono::milliseconds(250))))
            return true;
    }
    return false;
}

std::optional<double> SwayFocusTimer::run(const std::vector<std::string>& arguments,
                                          const std::vector<std::string>& environment, const std::string& title) {
    // The order matters: when problem_ is set, sway_ may be null, and FocusOwnWindow dereferences
    // it.
    if (!problem_.empty() || !FocusOwnWindow())
        return std::nullopt;
    // A title left over from an earlier run could equal the one awaited and would end the wait
    // immediately.
    DropEvents();
    // Taken before spawning, so the cost of creating the process is part of the figure.
    const auto started = Clock::now();
    const pid_t pid = SpawnProgram(arguments, environment);
    if (pid < 0)
        return std::nullopt;
    const bool focused = waitForFocus(title, started + std::chrono::seconds(10));
    // Taken before waiting for the command to exit, so the time it needs to finish is not counted.
    const auto shown = Clock::now();
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The focus alone is not enough: a command that was killed by a signal or returned nonzero
    // gives no figure.
    if (!focused || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(shown - started).count();
}

std::optional<SwayFocusTimer::Started> SwayFocusTimer::start(const std::vector<std::string>& arguments,
                                                           const std::vector<std::string>& environment,
                                                           const std::string& title) {
    if (!problem_.empty() || !FocusOwnWindow())
        return std::nullopt;
    DropEvents();
    const auto started = Clock::now();
    const pid_t pid = SpawnProgram(arguments, environment);
    if (pid < 0)
        return std::nullopt;
    // The program is meant to keep running, so its exit is not awaited on success; on a timeout it
    // is ended and reaped here, as the caller gets no pid.
    if (!waitForFocus(title, started + std::chrono::seconds(10))) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
        return std::nullopt;
    }
    // From here the process belongs to the caller, who has to end it and reap it.
    return Started{pid, std::chrono::duration<double, std::milli>(Clock::now() - started).count()};
}

}  // namespace benchmarks
