#include "platform/instance/channel/channel_socket.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::instance {

namespace {

constexpr int ConnectTimeoutMs = 2000;

std::optional<sockaddr_un> AddressOf(const std::string& name) {
    sockaddr_un address{};
    if (name.empty() || name.size() >= sizeof address.sun_path)
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.data(), name.size());
    return address;
}

int NewSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits until the descriptor is ready for `events`, at most until the deadline.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd ready{fd, events, 0};
        const int got = ::poll(&ready, 1, MillisecondsLeft(deadline));
        if (got > 0)
            return true;
        if (got == 0 || errno != EINTR)
            return false;
    }
}

bool Connected(int fd, const sockaddr_un& address) {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return true;
    if (errno != EAGAIN && errno != EINPROGRESS)
        return false;  // nobody listens there
    // The running instance's queue of starts is full for a moment.
    if (!WaitFor(fd, POLLOUT, Clock::now() + std::chrono::milliseconds(ConnectTimeoutMs)))
        return false;
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

// Only the user's own programs may ask the running instance anything.
bool SameUser(int fd) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::geteuid();
}

}  // namespace

Descriptor::~Descriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

int ConnectTo(const std::string& name) {
    const std::optional<sockaddr_un> address = AddressOf(name);
    if (!address)
        return -1;
    Descriptor socket(NewSocket());
    if (socket.get() < 0 || !Connected(socket.get(), *address))
        return -1;
    return socket.release();
}

int ListenOn(const std::string& name) {
    const std::optional<sockaddr_un> address = AddressOf(name);
    if (!address)
        return -1;
    Descriptor socket(NewSocket());
    if (socket.get() < 0)
        return -1;
    // Nobody answered, so a socket file there is one a killed instance left.
    ::unlink(address->sun_path);
    if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return -1;
    if (::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(socket.get(), 16) != 0) {
        ::unlink(address->sun_path);
        return -1;
    }
    return socket.release();
}

int AcceptFromSameUser(int listener) {
    for (;;) {
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return -1;
        }
        if (SameUser(fd))
            return fd;
        ::close(fd);
    }
}

bool SendAll(int fd, std::string_view bytes, Clock::time_point deadline) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && errno == EAGAIN && WaitFor(fd, POLLOUT, deadline))
            continue;
        return false;
    }
    return true;
}

ReceivedLine ReceiveLine(int fd, Clock::time_point deadline) {
    ReceivedLine line;
    while ((line.text.empty() || line.text.back() != '\n') && line.text.size() <= LongestRequest) {
        char chunk[512];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got > 0) {
            line.text.append(chunk, static_cast<std::size_t>(got));
            continue;
        }
        if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) {
            line.peerClosed = true;
            break;
        }
        if (errno == EAGAIN && !WaitFor(fd, POLLIN, deadline))
            break;
    }
    return line;
}

}  // namespace platform::instance
