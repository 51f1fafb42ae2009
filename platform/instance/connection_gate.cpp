#include "platform/instance/connection_gate.h"

#include "platform/instance/channel/channel_socket.h"

#include <algorithm>
#include <cerrno>

#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::instance {

namespace {

using std::chrono::milliseconds;

// Taken at one go, before the event loop reads what the connections sent.
constexpr int AcceptBatch = 64;
// Connections read at one go.
constexpr int ReadBatch = 64;
// Descriptors left free for the launcher's own files and windows once the process ran out.
constexpr int DescriptorHeadroom = 16;
// How long accepting rests when no descriptor is free and none can be freed.
constexpr milliseconds OutOfDescriptorsPause{200};
// At most this many silent connections are closed for newer ones per window: a program that
// opens a new connection for every one closed keeps the launcher only this busy.
constexpr milliseconds EvictionWindow{100};
constexpr int EvictionsPerWindow = 128;

bool OutOfDescriptorsError(int error) {
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

}  // namespace

ConnectionGate::ConnectionGate(int listener, Heard heard, QObject* parent)
    : QObject(parent), listener_(listener), heard_(std::move(heard)),
      notifier_(listener, QSocketNotifier::Read, this), resume_(this), deadline_(this) {
    resume_.setSingleShot(true);
    connect(&resume_, &QTimer::timeout, this, [this] { notifier_.setEnabled(true); });
    connect(&notifier_, &QSocketNotifier::activated, this, &ConnectionGate::AcceptPending);
    deadline_.setSingleShot(true);
    deadline_.setTimerType(Qt::PreciseTimer);
    connect(&deadline_, &QTimer::timeout, this, &ConnectionGate::CloseOverdue);
    WatchConnections();
}

ConnectionGate::~ConnectionGate() {
    delete std::exchange(watchedNotifier_, nullptr);
    for (const Silent& connection : silent_)
        ::close(connection.fd);
    if (watched_ >= 0)
        ::close(watched_);
}

// The epoll set is made with the gate; should that fail (no descriptor free), accepting
// tries again after a pause.
bool ConnectionGate::WatchConnections() {
    if (watched_ >= 0)
        return true;
    watched_ = ::epoll_create1(EPOLL_CLOEXEC);
    if (watched_ < 0)
        return false;
    watchedNotifier_ = new QSocketNotifier(watched_, QSocketNotifier::Read, this);
    connect(watchedNotifier_, &QSocketNotifier::activated, this, &ConnectionGate::ReadReady);
    return true;
}

void ConnectionGate::closed() {
    --open_;
    if (open_ == 0)
        cap_ = MaxOpenConnections;
    if (std::exchange(waitingForRoom_, false) && !resume_.isActive())
        notifier_.setEnabled(true);
}

// The notifier fires again while connections wait, once the event loop has read what came.
void ConnectionGate::AcceptPending() {
    if (!WatchConnections()) {
        PauseFor(OutOfDescriptorsPause);
        return;
    }
    for (int taken = 0; taken < AcceptBatch; ++taken) {
        if (open_ >= cap_ && !MakeRoom())
            return;
        const int fd = AcceptFromSameUser(listener_);
        if (fd >= 0) {
            Admit(fd);
            continue;
        }
        if (OutOfDescriptorsError(errno))
            OutOfDescriptors();
        return;
    }
}

// Closes the oldest silent connection; without one, accepting waits until one closes.
bool ConnectionGate::MakeRoom() {
    if (silent_.empty()) {
        waitingForRoom_ = true;
        notifier_.setEnabled(false);
        return false;
    }
    if (!EvictionAllowed())
        return false;
    CloseOldestSilent();
    return true;
}

// The limit is where this many connections are open: fewer from now on, so that the launcher
// keeps descriptors of its own, and the surplus of silent ones closed at once.
void ConnectionGate::OutOfDescriptors() {
    cap_ = std::max(1, open_ - DescriptorHeadroom);
    int freed = 0;
    while (open_ > cap_ && !silent_.empty()) {
        CloseOldestSilent();
        ++freed;
    }
    if (freed == 0)
        PauseFor(OutOfDescriptorsPause);
}

void ConnectionGate::Admit(int fd) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    if (::epoll_ctl(watched_, EPOLL_CTL_ADD, fd, &event) != 0) {
        // The kernel has no room to watch it: like a process out of descriptors.
        ::close(fd);
        PauseFor(OutOfDescriptorsPause);
        return;
    }
    ++open_;
    silent_.push_back({fd, Clock::now() + LineDeadline, {}});
    silentByFd_.emplace(fd, std::prev(silent_.end()));
    ArmDeadline();
}

void ConnectionGate::ReadReady() {
    epoll_event events[ReadBatch];
    const int ready = ::epoll_wait(watched_, events, ReadBatch, 0);
    // Each is looked up again: what an earlier one's taker did may have closed it.
    for (int i = 0; i < ready; ++i) {
        const auto found = silentByFd_.find(events[i].data.fd);
        if (found != silentByFd_.end())
            Read(found->second);
    }
}

// What came on one connection; once its line is whole (or the peer ended or sent too much)
// it is no longer the gate's to close, and goes to its taker.
void ConnectionGate::Read(std::list<Silent>::iterator connection) {
    char chunk[LongestRequest];
    const ssize_t got = ::recv(connection->fd, chunk, sizeof chunk, 0);
    if (got < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    std::string& line = connection->line;
    if (got > 0)
        line.append(chunk, static_cast<std::size_t>(got));
    if (got > 0 && line.find('\n') == std::string::npos && line.size() <= LongestRequest)
        return;
    if (line.empty()) {  // gone without a word
        Close(connection);
        return;
    }
    const int fd = connection->fd;
    const std::string heard = std::move(line);
    ::epoll_ctl(watched_, EPOLL_CTL_DEL, fd, nullptr);
    silentByFd_.erase(fd);
    silent_.erase(connection);
    if (!heard_(fd, heard)) {
        ::close(fd);
        closed();
    }
}

void ConnectionGate::Close(std::list<Silent>::iterator connection) {
    // Closing it also takes it out of the epoll set: nothing else holds the descriptor.
    ::close(connection->fd);
    silentByFd_.erase(connection->fd);
    silent_.erase(connection);
    closed();
}

// The timer may come early (the connection it was set for spoke or was closed first); the
// oldest connection's deadline is always the next one due.
void ConnectionGate::CloseOverdue() {
    const auto now = Clock::now();
    while (!silent_.empty() && silent_.front().deadline <= now)
        CloseOldestSilent();
    ArmDeadline();
}

void ConnectionGate::ArmDeadline() {
    if (deadline_.isActive() || silent_.empty())
        return;
    const auto left = std::chrono::ceil<milliseconds>(silent_.front().deadline - Clock::now());
    deadline_.start(std::max(left, milliseconds(0)));
}

void ConnectionGate::PauseFor(milliseconds pause) {
    notifier_.setEnabled(false);
    resume_.start(std::max(pause, milliseconds(1)));
}

bool ConnectionGate::EvictionAllowed() {
    const auto now = Clock::now();
    if (now - windowStart_ >= EvictionWindow) {
        windowStart_ = now;
        evictionsInWindow_ = 0;
    }
    if (evictionsInWindow_ < EvictionsPerWindow) {
        ++evictionsInWindow_;
        return true;
    }
    PauseFor(std::chrono::duration_cast<milliseconds>(windowStart_ + EvictionWindow - now));
    return false;
}

}  // namespace platform::instance
