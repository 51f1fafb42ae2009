#include "benchmarks/sway_focus_timer.h"

#include "benchmarks/spawn_program.h"

#include "platform/desktop/x11_connection.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace benchmarks {

namespace {

using Clock = std::chrono::steady_clock;

constexpr char Magic[] = "i3-ipc";
constexpr std::size_t MagicSize = sizeof Magic - 1;
constexpr std::size_t HeaderSize = MagicSize + 8;
constexpr uint32_t RunCommand = 0;
constexpr uint32_t Subscribe = 2;
constexpr uint32_t GetTree = 4;
const std::string OwnTitle = "another program";

int ConnectTo(const char* path) {
    sockaddr_un address{};
    if (!path || std::strlen(path) >= sizeof address.sun_path)
        return -1;
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool Send(int fd, uint32_t type, const std::string& payload) {
    std::string message(Magic, MagicSize);
    const auto length = static_cast<uint32_t>(payload.size());
    message.append(reinterpret_cast<const char*>(&length), 4);
    message.append(reinterpret_cast<const char*>(&type), 4);
    message += payload;
    return ::send(fd, message.data(), message.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(message.size());
}

// Reads into `buffer` what the socket has, waiting until the deadline; false at the deadline
// or when the connection is gone.
bool ReadMore(int fd, std::string& buffer, Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return false;
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left)) <= 0)
        return false;
    char chunk[65536];
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got <= 0)
        return false;
    buffer.append(chunk, static_cast<std::size_t>(got));
    return true;
}

// Takes one whole message's payload off the front of the buffer, if there is one.
std::optional<std::string> TakeMessage(std::string& buffer) {
    if (buffer.size() < HeaderSize)
        return std::nullopt;
    uint32_t length = 0;
    std::memcpy(&length, buffer.data() + MagicSize, 4);
    if (buffer.size() < HeaderSize + length)
        return std::nullopt;
    std::string payload = buffer.substr(HeaderSize, length);
    buffer.erase(0, HeaderSize + length);
    return payload;
}

std::optional<std::string> Reply(int fd, Clock::time_point deadline) {
    std::string buffer;
    for (;;) {
        if (auto payload = TakeMessage(buffer))
            return payload;
        if (!ReadMore(fd, buffer, deadline))
            return std::nullopt;
    }
}

bool FocusedWindowIs(const std::string& event, const std::string& title) {
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(event)).object();
    return object.value("change").toString() == QLatin1String("focus") &&
           object.value("container").toObject().value("name").toString().toStdString() == title;
}

// The title of the focused window in sway's tree, or empty.
QString FocusedIn(const QJsonObject& node) {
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
    commands_ = ConnectTo(std::getenv("SWAYSOCK"));
    events_ = ConnectTo(std::getenv("SWAYSOCK"));
    if (commands_ < 0 || events_ < 0) {
        problem_ = "needs a running sway (SWAYSOCK names its IPC socket)";
        return;
    }
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    if (!Send(events_, Subscribe, R"(["window"])") || !Reply(events_, deadline)) {
        problem_ = "sway does not answer a subscription to window events";
        return;
    }
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) {
        problem_ = "needs sway's Xwayland (DISPLAY) for a window of this program";
        return;
    }
    // "Another program's window": one of this program, an X11 one as most users' programs are.
    // sway starts Xwayland when the first client comes; a window mapped before its window
    // manager runs is never managed.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const auto managed = Clock::now() + std::chrono::seconds(10);
    while (!platform::desktop::WindowManagerRuns(connection_, screen->root) && Clock::now() < managed)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const xcb_window_t own = xcb_generate_id(connection_);
    // Painted, so that Xwayland hands sway a surface with something on it, which maps it.
    const uint32_t background = screen->white_pixel;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, own, screen->root, 0, 0, 300, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, &background);
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, own, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(OwnTitle.size()), OwnTitle.data());
    xcb_map_window(connection_, own);
    xcb_flush(connection_);
    if (!FocusOwnWindow())
        problem_ = "sway gives this program's window no focus";
}

SwayFocusTimer::~SwayFocusTimer() {
    if (connection_)
        xcb_disconnect(connection_);
    for (const int fd : {commands_, events_})
        if (fd >= 0)
            ::close(fd);
}

bool SwayFocusTimer::waitForFocus(const std::string& title, Clock::time_point deadline) {
    for (;;) {
        while (const auto event = TakeMessage(pending_)) {
            if (FocusedWindowIs(*event, title))
                return true;
        }
        if (!ReadMore(events_, pending_, deadline))
            return false;
    }
}

// Forgets the events sway has sent so far (a message read in part stays, to be read whole).
void SwayFocusTimer::DropEvents() {
    pollfd ready{events_, POLLIN, 0};
    char chunk[65536];
    while (::poll(&ready, 1, 0) > 0) {
        const ssize_t got = ::read(events_, chunk, sizeof chunk);
        if (got <= 0)
            break;
        pending_.append(chunk, static_cast<std::size_t>(got));
    }
    while (TakeMessage(pending_)) {
    }
}

// Asked again while sway has not taken the new window in yet.
bool SwayFocusTimer::FocusOwnWindow() {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        // A window that has the focus already gets no focus event.
        if (!Send(commands_, GetTree, ""))
            return false;
        const auto tree = Reply(commands_, deadline);
        if (!tree)
            return false;
        if (FocusedIn(QJsonDocument::fromJson(QByteArray::fromStdString(*tree)).object()).toStdString() == OwnTitle)
            return true;
        if (!Send(commands_, RunCommand, "[title=\"^" + OwnTitle + "$\"] focus") || !Reply(commands_, deadline))
            return false;
        if (waitForFocus(OwnTitle, std::min(deadline, Clock::now() + std::chrono::milliseconds(250))))
            return true;
    }
    return false;
}

std::optional<double> SwayFocusTimer::run(const std::vector<std::string>& arguments,
                                          const std::vector<std::string>& environment, const std::string& title) {
    if (!problem_.empty() || !FocusOwnWindow())
        return std::nullopt;
    DropEvents();
    const auto started = Clock::now();
    const pid_t pid = SpawnProgram(arguments, environment);
    if (pid < 0)
        return std::nullopt;
    const bool focused = waitForFocus(title, started + std::chrono::seconds(10));
    const auto shown = Clock::now();
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!focused || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(shown - started).count();
}

}  // namespace benchmarks
