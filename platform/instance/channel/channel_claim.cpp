#include "platform/instance/channel/channel_claim.h"

#include "platform/instance/channel/channel_socket.h"
#include "platform/instance/channel/summon_request.h"

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::instance {

namespace {

// How long a later start's whole ask takes at most, the connect, the lock and every answer
// together: the running one says "refused" well before (single_instance.cpp), and one whose
// windows' thread is stuck leaves the asker no longer than this.
constexpr auto AnswerTimeout = std::chrono::milliseconds(1900);

// Held from "nobody answers" to "listening", so that of two starts only one listens. The
// kernel lets go of it when its holder ends, however it ends. Two starts at once wait for each
// other until the summon's deadline at most.
class ClaimLock {
public:
    ClaimLock(const std::string& channel, Clock::time_point deadline)
        : file_(::open((channel + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
        while (file_.get() >= 0 && !(held_ = ::flock(file_.get(), LOCK_EX | LOCK_NB) == 0) &&
               (errno == EWOULDBLOCK || errno == EINTR) && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    bool held() const { return held_; }
    void unlock() { Descriptor(file_.release()); }

private:
    Descriptor file_;
    bool held_ = false;
};

ShowAnswer AskAsEarlierVersion(const std::string& channel, Clock::time_point deadline) {
    const Reached reached = ConnectBy(channel, deadline);
    Descriptor socket(reached.fd);
    if (socket.get() < 0)
        return reached.listening ? ShowAnswer::Unanswered : ShowAnswer::NobodyListens;
    if (!SendAll(socket.get(), ShowRequest, deadline))
        return ShowAnswer::Unanswered;
    return ReceiveLine(socket.get(), deadline).text == ShownAnswer ? ShowAnswer::Shown : ShowAnswer::Unanswered;
}

// An instance of the earlier version closes the connection on a request it does not know,
// without an answer; it is asked again in the words it knows.
ShowAnswer AskOn(int fd, const std::string& channel, const desktop::ActivationTokens& tokens,
                 Clock::time_point deadline) {
    const bool sent = SendAll(fd, SummonRequestLine(tokens), deadline);
    const ReceivedLine answer = ReceiveLine(fd, deadline);
    if (answer.text == FocusedAnswer)
        return ShowAnswer::Focused;
    if (answer.text == RefusedAnswer)
        return ShowAnswer::Refused;
    if ((!sent || answer.peerClosed) && answer.text.empty())
        return AskAsEarlierVersion(channel, deadline);
    return ShowAnswer::Unanswered;
}

// Asks on what the connect found: a queue still full at the deadline is an instance that
// does not answer.
ShowAnswer AskWhenReached(const Reached& reached, const std::string& channel, const desktop::ActivationTokens& tokens,
                          Clock::time_point deadline) {
    Descriptor socket(reached.fd);
    if (socket.get() < 0)
        return reached.listening ? ShowAnswer::Unanswered : ShowAnswer::NobodyListens;
    return AskOn(socket.get(), channel, tokens, deadline);
}

ChannelClaim HandedOver(ShowAnswer answer) {
    return {answer == ShowAnswer::Unanswered ? ChannelClaim::Role::Unanswered : ChannelClaim::Role::HandedOver, -1,
            answer};
}

}  // namespace

ShowAnswer AskToShow(const std::string& channel, const desktop::ActivationTokens& tokens) {
    const Clock::time_point deadline = Clock::now() + AnswerTimeout;
    return AskWhenReached(ConnectBy(channel, deadline), channel, tokens, deadline);
}

// A running instance is asked without the lock, which only keeps two starts from both
// listening; one that died mid-request is taken over like a socket a killed one left.
ChannelClaim ClaimChannel(const std::string& channel, const desktop::ActivationTokens& tokens) {
    if (channel.empty())
        return {ChannelClaim::Role::NoChannel};
    const Clock::time_point deadline = Clock::now() + AnswerTimeout;
    const ShowAnswer asked = AskWhenReached(ConnectBy(channel, deadline), channel, tokens, deadline);
    if (asked != ShowAnswer::NobodyListens)
        return HandedOver(asked);
    ClaimLock lock(channel, deadline);
    if (!lock.held())
        return {ChannelClaim::Role::LockHeld};
    // Another start may have begun to listen since; a full queue already proves it, so the
    // lock is let go before that queue is waited on.
    const Reached again = TryConnect(channel);
    if (again.fd < 0 && !again.listening)
        return {ChannelClaim::Role::First, ListenOn(channel)};
    lock.unlock();
    const Reached reached = again.fd >= 0 ? again : ConnectBy(channel, deadline);
    const ShowAnswer answer = AskWhenReached(reached, channel, tokens, deadline);
    return answer == ShowAnswer::NobodyListens ? ChannelClaim{ChannelClaim::Role::Unanswered, -1, answer}
                                               : HandedOver(answer);
}

std::string RefusedFocusLine(const std::string& program) {
    return program + ": the desktop refused the focus: the launcher's bar is shown but does not have the keyboard focus\n";
}

}  // namespace platform::instance
