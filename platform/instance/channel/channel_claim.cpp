#include "platform/instance/channel/channel_claim.h"

#include "platform/instance/channel/channel_socket.h"

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::instance {

namespace {

// How long a later start waits for the running instance to answer (it may be busy a moment).
constexpr auto AnswerTimeout = std::chrono::seconds(10);
// Two starts at once wait for each other this long at most; a start is never blocked.
constexpr auto LockTimeout = std::chrono::seconds(10);

// Held from "nobody answers" to "listening", so that of two starts only one listens. The
// kernel lets go of it when its holder ends, however it ends.
class ClaimLock {
public:
    explicit ClaimLock(const std::string& channel)
        : file_(::open((channel + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
        const Clock::time_point deadline = Clock::now() + LockTimeout;
        while (file_.get() >= 0 && ::flock(file_.get(), LOCK_EX | LOCK_NB) != 0 &&
               (errno == EWOULDBLOCK || errno == EINTR) && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    void unlock() { Descriptor(file_.release()); }

private:
    Descriptor file_;
};

ShowAnswer AskOn(int fd) {
    const Clock::time_point deadline = Clock::now() + AnswerTimeout;
    if (!SendAll(fd, ShowRequest, deadline))
        return ShowAnswer::Unanswered;
    return ReceiveLine(fd, deadline) == ShownAnswer ? ShowAnswer::Shown : ShowAnswer::Unanswered;
}

}  // namespace

ShowAnswer AskToShow(const std::string& channel) {
    Descriptor socket(ConnectTo(channel));
    return socket.get() < 0 ? ShowAnswer::NobodyListens : AskOn(socket.get());
}

ChannelClaim ClaimChannel(const std::string& channel) {
    if (channel.empty())
        return {};
    ClaimLock lock(channel);
    Descriptor socket(ConnectTo(channel));
    if (socket.get() >= 0) {
        lock.unlock();
        const bool shown = AskOn(socket.get()) == ShowAnswer::Shown;
        return {shown ? ChannelClaim::Role::HandedOver : ChannelClaim::Role::Unanswered, -1};
    }
    return {ChannelClaim::Role::First, ListenOn(channel)};
}

}  // namespace platform::instance
