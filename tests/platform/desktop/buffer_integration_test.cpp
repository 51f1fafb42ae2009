/*
 * Checks when Qt's buffer integration is left out and how the facts behind that choice are read
 * from a Wayland display. The decision is tried as a plain table, while the probe runs against
 * what WAYLAND_DISPLAY names: a small libwayland compositor served from its own thread, a socket
 * that listens but is never served, and a path with nothing behind it. The variable belongs to the
 * whole process, so the cases set it one at a time and put a value back when they end.
 */
#include "platform/desktop/buffer_integration.h"
#include "platform/desktop/wayland_display_probe.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>
#include <wayland-server-core.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using platform::desktop::DecoratesWindows;
using platform::desktop::GoesWithoutBufferIntegration;
using platform::desktop::LookAtWaylandDisplay;
using platform::desktop::WaylandDisplayFacts;

// The first row alone goes without: the native plugin, nothing chosen by the user, a compositor
// that decorates. Each later row changes one of those three, so a failing row points at the
// condition that was lost.
TEST(BufferIntegrationTest, GoesWithoutOnlyOnNativeWaylandWhereTheCompositorDecoratesAndTheUserNamedNone) {
    const struct {
        const char* plugin;
        const char* users;
        bool decorates;
        bool without;
    } cases[] = {
        {"wayland", "", true, true},
        {"wayland", "", false, false},              // Qt's own frame needs the integration
        {"wayland", "wayland-egl", true, false},    // the user's choice stands
        {"wayland", "none", true, false},           // and the user's warnings too
        {"wayland-egl", "", true, false},           // a plugin that draws with EGL itself
        {"xcb", "", true, false},
        {"offscreen", "", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.plugin) + "|" + c.users + "|" + (c.decorates ? "decorates" : "plain"));
        EXPECT_EQ(c.without, GoesWithoutBufferIntegration(c.plugin, c.users, c.decorates));
    }
}

// A listening socket at a path of its own, and WAYLAND_DISPLAY naming it while the case runs.
class DisplaySocket {
public:
    // path_ is built from dir_, so dir_ must stay declared before it. libwayland takes an absolute
    // path in WAYLAND_DISPLAY as it stands, without XDG_RUNTIME_DIR.
    DisplaySocket() : path_(QFile::encodeName(dir_.path() + QStringLiteral("/wayland-test")).toStdString()) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The copy stops one byte short of sun_path, and the zeroed address supplies the
        // terminating null.
        std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(0, ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address));
        EXPECT_EQ(0, ::listen(fd_, 4));
        saved_ = qgetenv("WAYLAND_DISPLAY");
        qputenv("WAYLAND_DISPLAY", path_.c_str());
    }
    ~DisplaySocket() {
        if (fd_ >= 0)
            ::close(fd_);
        qputenv("WAYLAND_DISPLAY", saved_);
    }
    DisplaySocket(const DisplaySocket&) = delete;
    DisplaySocket& operator=(const DisplaySocket&) = delete;
    // Leaves -1 behind, so the destructor does not close a descriptor that has a new owner.
    int takeFd() { return std::exchange(fd_, -1); }

private:
    QTemporaryDir dir_;
    std::string path_;
    int fd_ = -1;
    QByteArray saved_;
};

// A compositor that offers the named globals and nothing else, on its own thread.
class SmallCompositor {
public:
    explicit SmallCompositor(const std::vector<const char*>& globals) : display_(wl_display_create()) {
        // All interfaces are stored before the first global is made: libwayland keeps the address
        // of each, and a later push_back could move them.
        for (const char* name : globals) {
            interfaces_.push_back(wl_interface{name, 1, 0, nullptr, 0, nullptr});
        }
        // The bind handler creates no object: these globals can be listed but not used.
        for (const wl_interface& interface : interfaces_)
            wl_global_create(display_, &interface, 1, nullptr, [](wl_client*, void*, std::uint32_t, std::uint32_t) {});
        // From here the display owns the descriptor and closes it when it is destroyed.
        wl_display_add_socket_fd(display_, socket_.takeFd());
        thread_ = std::thread([this] { wl_display_run(display_); });
    }
    // wl_display_run uses the display until the thread is joined, so destroying it has to come
    // last.
    ~SmallCompositor() {
        wl_display_terminate(display_);
        thread_.join();
        wl_display_destroy(display_);
    }
    SmallCompositor(const SmallCompositor&) = delete;
    SmallCompositor& operator=(const SmallCompositor&) = delete;

private:
    DisplaySocket socket_;
    wl_display* display_;
    std::vector<wl_interface> interfaces_;
    std::thread thread_;
};

// Each compositor has a block of its own, so the first is gone before the second sets
// WAYLAND_DISPLAY. The second announces gtk_shell1 where the first has zxdg_decoration_manager_v1,
// and that turns the answer.
TEST(WaylandDisplayProbeTest, TheCompositorsGlobalsTellWhetherItDecorates) {
    {
        SmallCompositor sway({"wl_compositor", "xdg_wm_base", "zxdg_decoration_manager_v1"});
        const WaylandDisplayFacts facts = LookAtWaylandDisplay();
        EXPECT_TRUE(facts.opens);
        EXPECT_TRUE(facts.listed);
        EXPECT_EQ(3u, facts.globals.size());
        EXPECT_TRUE(DecoratesWindows(facts));
    }
    {
        SmallCompositor gnome({"wl_compositor", "xdg_wm_base", "gtk_shell1"});
        const WaylandDisplayFacts facts = LookAtWaylandDisplay();
        EXPECT_TRUE(facts.listed);
        EXPECT_FALSE(DecoratesWindows(facts));
    }
}

// A compositor that takes the connection and never answers: the start goes on, as Qt's would
// have, after the listing's deadline, with the integration kept.
TEST(WaylandDisplayProbeTest, ACompositorThatDoesNotAnswerHoldsTheStartHalfASecondAtMost) {
    // The kernel completes a connection into the listen backlog without an accept, so the display
    // opens although nobody ever reads from it.
    DisplaySocket mute;
    const auto start = std::chrono::steady_clock::now();
    const WaylandDisplayFacts facts = LookAtWaylandDisplay();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(facts.opens);
    EXPECT_FALSE(facts.listed);
    EXPECT_FALSE(DecoratesWindows(facts));
    // The upper bound leaves a slow machine some room; the lower one shows that the probe waited
    // for an answer instead of giving up at once.
    EXPECT_LT(took, std::chrono::milliseconds(1500));
    EXPECT_GE(took, std::chrono::milliseconds(400));
}

TEST(WaylandDisplayProbeTest, NoDisplayThereOpensNone) {
    const QByteArray saved = qgetenv("WAYLAND_DISPLAY");
    qputenv("WAYLAND_DISPLAY", "/nonexistent/wayland-9");
    EXPECT_FALSE(LookAtWaylandDisplay().opens);
    qputenv("WAYLAND_DISPLAY", saved);
}

}  // namespace
