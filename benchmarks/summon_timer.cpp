/*
 * Measures how long a command takes to make another program's window the active one, as the window
 * manager publishes it in _NET_ACTIVE_WINDOW on the root window. The constructor connects, starts
 * openbox when no window manager runs, and maps a window of its own; a failure on the way is kept
 * in problem_, and run then returns nothing. Each run activates that own window first, drops the
 * queued events, spawns the command and waits for a property change that names a different window.
 * The destructor ends the window manager only if it was started here.
 */
#include "benchmarks/summon_timer.h"

#include "benchmarks/spawn_program.h"

#include "platform/desktop/x11_connection.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace benchmarks {

namespace {

using platform::desktop::AtomNamed;
using platform::desktop::WindowManagerRuns;
using Clock = std::chrono::steady_clock;

// Waits for the next event or the deadline; false at the deadline.
bool WaitForEvent(xcb_connection_t* connection, Clock::time_point deadline) {
    // Cut down to whole milliseconds: with 0.4 ms left this is 0 and counts as the deadline.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return false;
    pollfd ready{xcb_get_file_descriptor(connection), POLLIN, 0};
    ::poll(&ready, 1, static_cast<int>(std::min<long>(left, 100)));
    // Also true after 100 ms without an event, so the caller has to look at the queue again.
    return true;
}

}  // namespace

SummonTimer::SummonTimer() {
    // A virtual display resets when its last client leaves, as the previous benchmark's did.
    const auto reset = Clock::now() + std::chrono::seconds(3);
    for (connection_ = xcb_connect(nullptr, nullptr); xcb_connection_has_error(connection_) && Clock::now() < reset;
         connection_ = xcb_connect(nullptr, nullptr)) {
        // xcb_connect returns an object even on failure, which has to be released before the next
        // try.
        xcb_disconnect(connection_);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (xcb_connection_has_error(connection_)) {
        problem_ = "needs an X display (run under xvfb-run -a)";
        return;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    root_ = screen->root;
    activeAtom_ = AtomNamed(connection_, "_NET_ACTIVE_WINDOW");
    // waitForOtherActive depends on this mask: without it the server reports no change of the
    // active window.
    const uint32_t rootMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &rootMask);
    if (!WindowManagerRuns(connection_, root_)) {
        char* argv[] = {const_cast<char*>("openbox"), const_cast<char*>("--sm-disable"), nullptr};
        pid_t pid = 0;
        if (::posix_spawnp(&pid, "openbox", nullptr, nullptr, argv, environ) != 0) {
            problem_ = "needs a window manager: openbox is not installed";
            return;
        }
        windowManager_ = pid;
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (!WindowManagerRuns(connection_, root_) && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Asked once more, because the loop above also ends at its deadline.
        if (!WindowManagerRuns(connection_, root_)) {
            problem_ = "openbox did not start";
            return;
        }
    }
    // "Another program's window": one of this program, which the window manager manages.
    own_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, own_, root_, 0, 0, 300, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const char title[] = "another program";
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, own_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof title - 1, title);
    xcb_map_window(connection_, own_);
    xcb_flush(connection_);
    if (!ActivateOwnWindow())
        problem_ = "the window manager gives this program's window no focus";
}

SummonTimer::~SummonTimer() {
    if (windowManager_ > 0) {
        ::kill(windowManager_, SIGTERM);
        ::waitpid(windowManager_, nullptr, 0);
    }
    xcb_disconnect(connection_);
}

unsigned SummonTimer::ActiveWindow() {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, activeAtom_, XCB_ATOM_WINDOW, 0, 1), nullptr);
    unsigned window = 0;
    // One window id is 32 bits, so 4 bytes. An unset property or a failed request leaves 0, which
    // the callers take as no active window.
    if (reply && xcb_get_property_value_length(reply) == 4)
        std::memcpy(&window, xcb_get_property_value(reply), 4);
    std::free(reply);
    return window;
}

// Asked as a task bar asks, so that the window manager grants it at once; asked again while
// the window manager has not taken the new window in yet.
bool SummonTimer::ActivateOwnWindow() {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = own_;
    request.type = activeAtom_;
    // 2 is the source indication that the EWMH standard gives to pagers and task bars.
    request.data.data32[0] = 2;
    request.data.data32[1] = XCB_CURRENT_TIME;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    for (int tries = 0; ActiveWindow() != own_; ++tries) {
        if (Clock::now() > deadline)
            return false;
        // The property is read about every 2 ms but the request sent only at tries 0, 25, 50 and
        // so on, roughly every 50 ms.
        if (tries % 25 == 0) {
            xcb_send_event(connection_, 0, root_,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&request));
            xcb_flush(connection_);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

unsigned SummonTimer::waitForOtherActive(Clock::time_point deadline) {
    for (;;) {
        // Events the last reply brought along wait in the connection's queue, not on its socket.
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const bool changed = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                                 reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == activeAtom_;
            std::free(event);
            // The event tells only that the property changed, so its value is fetched here. A
            // change from the own window to 0 and then to the bar returns at the bar.
            const unsigned active = changed ? ActiveWindow() : 0;
            if (active != 0 && active != own_)
                return active;
            continue;
        }
        if (!WaitForEvent(connection_, deadline))
            return 0;
    }
}

std::optional<SummonFigures> SummonTimer::run(const std::vector<std::string>& arguments,
                                              const std::vector<std::string>& environment) {
    // Starting from the own window gives every run a change to wait for, even when the run before
    // left the bar active.
    if (!problem_.empty() || !ActivateOwnWindow())
        return std::nullopt;
    while (xcb_generic_event_t* stale = xcb_poll_for_event(connection_))
        std::free(stale);
    const auto started = Clock::now();
    const pid_t pid = SpawnProgram(arguments, environment);
    if (pid < 0)
        return std::nullopt;
    const unsigned active = waitForOtherActive(started + std::chrono::seconds(10));
    const auto shown = Clock::now();
    // The command has to be one that exits by itself, since this waits for its end without a
    // deadline. The time in shown is taken before, so a slow exit does not add to the figure.
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (active == 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return SummonFigures{std::chrono::duration<double, std::milli>(shown - started).count(), active};
}

}  // namespace benchmarks
