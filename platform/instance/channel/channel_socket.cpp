/*
 * Reaches, makes and accepts the channel's Unix stream sockets, and moves lines over them within
 * the caller's deadline. A connect is tried without blocking first, and only a full queue leads to
 * a second, sleeping one. Every connection handed out is non-blocking, which SendAll and
 * ReceiveLine count on: they try first and poll only when the kernel says EAGAIN. Descriptors are
 * returned released, so the caller closes them, while Descriptor closes them on the failing paths.
 */
#include "platform/instance/channel/channel_socket.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::instance {

namespace {

std::optional<sockaddr_un> AddressOf(const std::string& name) {
    sockaddr_un address{};
    // The name must leave room for the closing zero, which the zeroed address supplies: with
    // Linux's 108-byte sun_path, 107 bytes fit and 108 do not. unlink and chmod read the path as a
    // C string.
    if (name.empty() || name.size() >= sizeof address.sun_path)
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.data(), name.size());
    return address;
}

int NewSocket(int flags = SOCK_NONBLOCK) { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0); }

// Never negative, because poll takes a negative timeout as waiting for ever; past the deadline, 0
// makes it look just once.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits until the descriptor is ready for `events`, at most until the deadline.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd ready{fd, events, 0};
        const int got = ::poll(&ready, 1, MillisecondsLeft(deadline));
        // An error or hang-up also counts as ready; the caller's next send or recv then reports
        // it.
        if (got > 0)
            return true;
        if (got == 0 || errno != EINTR)
            return false;
    }
}

// A full queue (EAGAIN) is not a connection: the socket is left unconnected.
Reached ConnectNow(const sockaddr_un& address) {
    Descriptor socket(NewSocket());
    if (socket.get() < 0)
        return {};
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return {socket.release(), true};
    // A missing socket file or a refused connect gives not listening, which lets a claim go ahead;
    // EAGAIN must not look like that.
    return {-1, errno == EAGAIN};
}

// A blocking connect sleeps in the listener's queue, at most for the socket's send timeout.
Reached ConnectWaiting(const sockaddr_un& address, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
        // This also keeps a zero timeval from reaching SO_SNDTIMEO, where it would mean no limit.
        // With 1,900,000 microseconds left, the wait below is 1 s and 900,000 microseconds.
        if (left <= 0)
            return {-1, true};
        Descriptor socket(NewSocket(0));
        const timeval wait{static_cast<time_t>(left / 1000000), static_cast<suseconds_t>(left % 1000000)};
        // The queue was full a moment ago, so a failure on this side still reports a listener
        // rather than a free channel.
        if (socket.get() < 0 || ::setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait) != 0)
            return {-1, true};
        if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            // Blocking was wanted for the connect alone; left on, a later recv could sleep past
            // the deadline.
            const int flags = ::fcntl(socket.get(), F_GETFL);
            if (flags < 0 || ::fcntl(socket.get(), F_SETFL, flags | O_NONBLOCK) != 0)
                return {-1, true};
            return {socket.release(), true};
        }
        if (errno != EINTR && errno != EAGAIN)
            return {};  // the listener went away meanwhile
    }
}

// Only the user's own programs may ask the running instance anything.
bool SameUser(int fd) {
    ucred peer{};
    socklen_t length = sizeof peer;
    // The kernel recorded these credentials, not the peer's own word; if they cannot be read, the
    // peer counts as another user.
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::geteuid();
}

}  // namespace

Descriptor::~Descriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

Reached TryConnect(const std::string& name) {
    const std::optional<sockaddr_un> address = AddressOf(name);
    return address ? ConnectNow(*address) : Reached{};
}

Reached ConnectBy(const std::string& name, Clock::time_point deadline) {
    const std::optional<sockaddr_un> address = AddressOf(name);
    if (!address)
        return {};
    const Reached now = ConnectNow(*address);
    return now.fd >= 0 || !now.listening ? now : ConnectWaiting(*address, deadline);
}

int ConnectTo(const std::string& name) { return ConnectBy(name, Clock::now() + ConnectTimeout).fd; }

// Call it only once nobody is known to listen, as under the claim's lock: the unlink would take a
// live listener's path away too.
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
    // The mode is narrowed before listen, as connects are refused until then.
    if (::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(socket.get(), ListenQueue) != 0) {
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
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error; otherwise SIGPIPE would end the
        // process by default.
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
    // The limit is tested between chunks, so the text can reach 8192 + 512 = 8704 bytes before
    // reading stops.
    while ((line.text.empty() || line.text.back() != '\n') && line.text.size() <= LongestRequest) {
        char chunk[512];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got > 0) {
            line.text.append(chunk, static_cast<std::size_t>(got));
            continue;
        }
        // A broken connection counts as closed, a timeout does not: AskOn relies on the difference
        // to decide whether to ask again in the older words.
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
