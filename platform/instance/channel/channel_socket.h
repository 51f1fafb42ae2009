#pragma once
// The local socket between the running launcher and a later start: one request line, one
// answer line. A summon request (summon_request.h) is answered "focused" once the bar has
// the keyboard focus or "refused" when the desktop gives it none; the older "show" request
// is answered "shown" either way. Plain C++ for programs without Qt.

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

namespace platform::instance {

inline constexpr std::string_view ShowRequest = "show\n";
inline constexpr std::string_view ShownAnswer = "shown\n";
inline constexpr std::string_view FocusedAnswer = "focused\n";
inline constexpr std::string_view RefusedAnswer = "refused\n";
// A request is one line of two tokens at most; a peer that sends more is not one of ours.
inline constexpr std::size_t LongestRequest = 8192;

using Clock = std::chrono::steady_clock;

// A closed descriptor at the end of a scope, unless released.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// The summon's deadline for reaching the running instance: how long a start waits in a busy
// instance's queue of starts, and for the lock of a claim (channel_claim.h).
inline constexpr auto ConnectTimeout = std::chrono::milliseconds(2000);
// How many starts may wait in the listening socket's queue before the instance takes them.
inline constexpr int ListenQueue = 1024;

// What a start found on the channel.
struct Reached {
    int fd = -1;             // the connection, or -1
    bool listening = false;  // someone listens (connected, or its queue stayed full until the deadline)
};
// Connects without waiting: a full queue comes back as listening, with no connection.
Reached TryConnect(const std::string& name);
// Connects, waiting while the listener's queue of starts is full, until the deadline: the
// kernel wakes the wait when the listener takes a connection off its queue.
Reached ConnectBy(const std::string& name, Clock::time_point deadline);
// A connection to whoever listens on the channel, waiting ConnectTimeout at most; -1 when
// nobody does or the wait ran out.
int ConnectTo(const std::string& name);
// Makes the channel's listening socket, taking over one a killed instance left; -1 when it
// cannot be made.
int ListenOn(const std::string& name);
// The next connection waiting on a listening socket from one of the user's own programs;
// -1 when none is taken, with errno from accept (EAGAIN: none is left; EMFILE: no descriptor
// is free).
int AcceptFromSameUser(int listener);

bool SendAll(int fd, std::string_view bytes, Clock::time_point deadline);
struct ReceivedLine {
    std::string text;         // up to its newline, or what came before the peer ended or time ran out
    bool peerClosed = false;  // the peer closed the connection before a whole line came
};
// One line from the peer.
ReceivedLine ReceiveLine(int fd, Clock::time_point deadline);

}  // namespace platform::instance
