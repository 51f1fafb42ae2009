#pragma once
// Admits the connections that come to the channel's listening socket so that no client can
// stall the running launcher: each must send its request within LineDeadline or is closed; at
// most MaxOpenConnections are open at once, and beyond that the oldest that has not sent its
// request goes first; when the process runs out of descriptors it neither spins nor keeps
// taking the last ones.

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <functional>
#include <list>

namespace platform::instance {

// Above the number of starts that may come at once (200 when a key is held down).
inline constexpr int MaxOpenConnections = 256;
// An honest start sends its request the moment it is connected.
inline constexpr auto LineDeadline = std::chrono::milliseconds(1000);

class ConnectionGate : public QObject {
public:
    // Makes the reader of one accepted connection (it owns the descriptor and closes it when
    // deleted); the gate deletes a reader that has not spoken when its time is up or room is
    // needed.
    using OpenReader = std::function<QObject*(int fd)>;
    ConnectionGate(int listener, OpenReader open, QObject* parent = nullptr);

    // The reader's whole request came: it is no longer the gate's to close.
    void spoke(QObject* reader);
    int openConnections() const { return open_; }

private:
    void AcceptPending();
    bool MakeRoom();
    void OutOfDescriptors();
    void Admit(int fd);
    void Closed(QObject* reader);
    void PauseFor(std::chrono::milliseconds pause);
    bool EvictionAllowed();

    int listener_;
    OpenReader openReader_;
    QSocketNotifier notifier_;
    QTimer resume_;
    std::list<QObject*> silent_;  // readers that have not spoken, oldest first
    int open_ = 0;
    int cap_ = MaxOpenConnections;
    bool waitingForRoom_ = false;
    std::chrono::steady_clock::time_point windowStart_{};
    int evictionsInWindow_ = 0;
};

}  // namespace platform::instance
