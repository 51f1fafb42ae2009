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

// How long a later start waits for the running instance's answer, all asks together: the
// running one says "refused" well before (single_instance.cpp), and one whose windows' thread
// is stuck leaves the asker no longer than this.
constexpr auto AnswerTimeout = std::chrono::milliseconds(1900);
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

ShowAnswer AskAsEarlierVersion(const std::string& channel, Clock::time_point deadline) {
    Descriptor socket(ConnectTo(channel));
    if (socket.get() < 0)
        return ShowAnswer::NobodyListens;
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

}  // namespace

ShowAnswer AskToShow(const std::string& channel, const desktop::ActivationTokens& tokens) {
    const Clock::time_point deadline = Clock::now() + AnswerTimeout;
    Descriptor socket(ConnectTo(channel));
    return socket.get() < 0 ? ShowAnswer::NobodyListens : AskOn(socket.get(), channel, tokens, deadline);
}

ChannelClaim ClaimChannel(const std::string& channel, const desktop::ActivationTokens& tokens) {
    if (channel.empty())
        return {};
    const Clock::time_point deadline = Clock::now() + AnswerTimeout;
    ClaimLock lock(channel);
    Descriptor socket(ConnectTo(channel));
    if (socket.get() >= 0) {
        lock.unlock();
        const ShowAnswer answer = AskOn(socket.get(), channel, tokens, deadline);
        if (answer == ShowAnswer::Unanswered || answer == ShowAnswer::NobodyListens)
            return {ChannelClaim::Role::Unanswered, -1, answer};
        return {ChannelClaim::Role::HandedOver, -1, answer};
    }
    return {ChannelClaim::Role::First, ListenOn(channel)};
}

std::string RefusedFocusLine(const std::string& program) {
    return program + ": the desktop refused the focus: the launcher's bar is shown but does not have the keyboard focus\n";
}

}  // namespace platform::instance
