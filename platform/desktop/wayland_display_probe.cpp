#include "platform/desktop/wayland_display_probe.h"

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include <sys/epoll.h>
#include <unistd.h>

namespace platform::desktop {

namespace {

// A compositor answers a listing in well under a millisecond; one that does not is taken as
// offering nothing, and Qt then meets it as it would have.
constexpr auto ListingDeadline = std::chrono::milliseconds(500);

void Global(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
    static_cast<WaylandDisplayFacts*>(data)->globals.emplace_back(interface);
}
void GlobalRemoved(void*, wl_registry*, std::uint32_t) {}
constexpr wl_registry_listener RegistryListener{Global, GlobalRemoved};

void Done(void* data, wl_callback*, std::uint32_t) { static_cast<WaylandDisplayFacts*>(data)->listed = true; }
constexpr wl_callback_listener DoneListener{Done};

using Clock = std::chrono::steady_clock;

// 1 when the descriptor has something to read before the deadline, 0 when not, -1 when the
// wait was interrupted. Through epoll: poll on one descriptor is left unfortified by the
// compiler, which Debian's package checks count against the program.
int ReadableBefore(int fd, Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return 0;
    const int waiter = ::epoll_create1(EPOLL_CLOEXEC);
    if (waiter < 0)
        return 0;
    epoll_event event{};
    event.events = EPOLLIN;
    int ready = ::epoll_ctl(waiter, EPOLL_CTL_ADD, fd, &event) == 0 ? ::epoll_wait(waiter, &event, 1, static_cast<int>(left)) : 0;
    if (ready < 0)
        ready = errno == EINTR ? -1 : 0;
    ::close(waiter);
    return ready > 0 ? 1 : ready;
}

// Reads the display's events until the listing is done or the deadline passes.
void ReadUntilListed(wl_display* display, WaylandDisplayFacts& facts) {
    const auto deadline = Clock::now() + ListingDeadline;
    while (!facts.listed) {
        while (wl_display_prepare_read(display) != 0)
            if (wl_display_dispatch_pending(display) < 0)
                return;
        if (facts.listed) {
            wl_display_cancel_read(display);
            return;
        }
        wl_display_flush(display);
        const int ready = ReadableBefore(wl_display_get_fd(display), deadline);
        if (ready <= 0) {
            wl_display_cancel_read(display);
            if (ready < 0)
                continue;
            return;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            return;
    }
}

}  // namespace

WaylandDisplayFacts LookAtWaylandDisplay() {
    WaylandDisplayFacts facts;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return facts;
    facts.opens = true;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &facts);
    wl_callback* done = wl_display_sync(display);
    wl_callback_add_listener(done, &DoneListener, &facts);
    ReadUntilListed(display, facts);
    if (!facts.listed)
        facts.globals.clear();
    wl_callback_destroy(done);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return facts;
}

const WaylandDisplayFacts& WaylandDisplayAtStart() {
    static const WaylandDisplayFacts facts = LookAtWaylandDisplay();
    return facts;
}

bool DecoratesWindows(const WaylandDisplayFacts& facts) {
    return std::find(facts.globals.begin(), facts.globals.end(), "zxdg_decoration_manager_v1") != facts.globals.end();
}

}  // namespace platform::desktop
