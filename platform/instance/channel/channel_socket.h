#pragma once
// The local socket between the running launcher and a later start: one request line
// "show", answered "shown" once the bar is in front. Plain C++ for programs without Qt.

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

namespace platform::instance {

inline constexpr std::string_view ShowRequest = "show\n";
inline constexpr std::string_view ShownAnswer = "shown\n";
// A request is one short line; a peer that sends more is not one of ours.
inline constexpr std::size_t LongestRequest = 64;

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

// A connection to whoever listens on the channel, or -1 when nobody does.
int ConnectTo(const std::string& name);
// Makes the channel's listening socket, taking over one a killed instance left; -1 when it
// cannot be made.
int ListenOn(const std::string& name);
// The next connection waiting on a listening socket from one of the user's own programs;
// -1 when none is left.
int AcceptFromSameUser(int listener);

bool SendAll(int fd, std::string_view bytes, Clock::time_point deadline);
// One line from the peer, up to its newline; what came before the peer ended or time ran out.
std::string ReceiveLine(int fd, Clock::time_point deadline);

}  // namespace platform::instance
