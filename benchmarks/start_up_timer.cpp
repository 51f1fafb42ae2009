/*
 * Launches a program and measures it through the X server and /proc. The constructor subscribes to
 * window mappings on the root window, and run() drains old events, starts the clock, spawns the
 * process and hands over to WaitForMappedWindow. That loop watches both the X connection and the
 * child, so a program that exits early does not use up the full deadline. After the idle period
 * the memory is read while the process still lives, and then the process is ended.
 */
#include "benchmarks/start_up_timer.h"

#include "benchmarks/spawn_program.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace benchmarks {

MemoryKiB MemoryOf(int pid) {
    MemoryKiB memory;
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string line; std::getline(rollup, line);) {
        // The match includes the colon, so "Pss_Anon:" is not taken for "Pss:". "Rss:    5120 kB"
        // gives 5120: atol skips the blanks and stops at the unit.
        if (line.rfind("Rss:", 0) == 0)
            memory.resident = std::atol(line.c_str() + 4);
        else if (line.rfind("Pss:", 0) == 0)
            memory.proportional = std::atol(line.c_str() + 4);
    }
    return memory;
}

namespace {

void EndProcess(pid_t pid) {
    ::kill(pid, SIGTERM);
    // Waiting reaps the child, and it keeps the next run from overlapping with this one.
    int status = 0;
    ::waitpid(pid, &status, 0);
}

}  // namespace

StartUpTimer::StartUpTimer() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, and that object must be released too.
    // connection_ then stays null, which run() checks.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    // Every window mapped on the screen is reported to us.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

StartUpTimer::~StartUpTimer() {
    if (connection_)
        xcb_disconnect(connection_);
}

StartUpTimer::Outcome StartUpTimer::WaitForMappedWindow(int pid, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // The mask strips the bit that marks events sent by other clients. Override-redirect
            // windows, such as menus and tooltips, do not count.
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (mapped)
                return Outcome::Mapped;
        }
        // Zero means still running. Otherwise the child has been reaped here, so run() must not
        // end it again.
        if (::waitpid(pid, nullptr, WNOHANG) != 0)
            return Outcome::Ended;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return Outcome::TooSlow;
        // An exiting child need not cause an X event, so the wait is cut to 100 ms before looking
        // again.
        pollfd ready{xcb_get_file_descriptor(connection_), POLLIN, 0};
        ::poll(&ready, 1, static_cast<int>(std::min<long>(left.count(), 100)));
    }
}

std::optional<StartUpFigures> StartUpTimer::run(const std::vector<std::string>& arguments,
                                                const std::vector<std::string>& environment,
                                                std::chrono::milliseconds idle) {
    if (!connection_)
        return std::nullopt;
    // A mapping left from an earlier run would otherwise end this one at once.
    while (xcb_generic_event_t* stale = xcb_poll_for_event(connection_))
        std::free(stale);
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = SpawnProgram(arguments, environment);
    if (pid < 0)
        return std::nullopt;
    const Outcome outcome = WaitForMappedWindow(pid, started + std::chrono::seconds(10));
    const auto shown = std::chrono::steady_clock::now();
    if (outcome != Outcome::Mapped) {
        if (outcome == Outcome::TooSlow)
            EndProcess(pid);
        return std::nullopt;
    }
    // Counted from the start, not from the window: with idle at 2000 ms and a window after 300 ms,
    // this sleeps about 1700 ms.
    std::this_thread::sleep_until(started + idle);
    StartUpFigures figures;
    figures.millisecondsToWindow = std::chrono::duration<double, std::milli>(shown - started).count();
    figures.memory = MemoryOf(pid);
    EndProcess(pid);
    return figures;
}

}  // namespace benchmarks
