#include "platform/instance/connection_gate.h"

#include "platform/instance/channel/channel_socket.h"

#include <algorithm>
#include <cerrno>

namespace platform::instance {

namespace {

using std::chrono::milliseconds;

// Taken at one go, before the event loop reads what the connections sent.
constexpr int AcceptBatch = 64;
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

ConnectionGate::ConnectionGate(int listener, OpenReader open, QObject* parent)
    : QObject(parent), listener_(listener), openReader_(std::move(open)),
      notifier_(listener, QSocketNotifier::Read, this) {
    resume_.setSingleShot(true);
    connect(&resume_, &QTimer::timeout, this, [this] { notifier_.setEnabled(true); });
    connect(&notifier_, &QSocketNotifier::activated, this, &ConnectionGate::AcceptPending);
}

void ConnectionGate::spoke(QObject* reader) { silent_.remove(reader); }

// The notifier fires again while connections wait, once the event loop has read what came.
void ConnectionGate::AcceptPending() {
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
    delete silent_.front();
    return true;
}

// The limit is where this many connections are open: fewer from now on, so that the launcher
// keeps descriptors of its own, and the surplus of silent ones closed at once.
void ConnectionGate::OutOfDescriptors() {
    cap_ = std::max(1, open_ - DescriptorHeadroom);
    int freed = 0;
    while (open_ > cap_ && !silent_.empty()) {
        delete silent_.front();
        ++freed;
    }
    if (freed == 0)
        PauseFor(OutOfDescriptorsPause);
}

void ConnectionGate::Admit(int fd) {
    QObject* reader = openReader_(fd);
    ++open_;
    silent_.push_back(reader);
    connect(reader, &QObject::destroyed, this, &ConnectionGate::Closed);
    QTimer::singleShot(LineDeadline, reader, [this, reader] {
        if (std::find(silent_.begin(), silent_.end(), reader) != silent_.end())
            reader->deleteLater();
    });
}

void ConnectionGate::Closed(QObject* reader) {
    silent_.remove(reader);
    --open_;
    if (open_ == 0)
        cap_ = MaxOpenConnections;
    if (std::exchange(waitingForRoom_, false) && !resume_.isActive())
        notifier_.setEnabled(true);
}

void ConnectionGate::PauseFor(milliseconds pause) {
    notifier_.setEnabled(false);
    resume_.start(std::max(pause, milliseconds(1)));
}

bool ConnectionGate::EvictionAllowed() {
    const auto now = std::chrono::steady_clock::now();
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
