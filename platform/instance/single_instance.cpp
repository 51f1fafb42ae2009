#include "platform/instance/single_instance.h"

#include "platform/instance/channel/channel_socket.h"
#include "platform/instance/channel/summon_request.h"
#include "platform/instance/connection_gate.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <optional>

#include <sys/socket.h>
#include <unistd.h>

namespace platform::instance {

namespace {

constexpr auto SendTimeout = std::chrono::seconds(2);
// A window that does not come to the front (the desktop gives it no focus) must not keep the
// start that asked waiting: it says so within two seconds of its start.
constexpr int AnswerLimitMs = 1500;

}  // namespace

// One later start that asks: its request is read as it arrives; a summon or show request
// waits for the answer, anything else is not one of ours and the connection is closed.
class SingleInstance::Request : public SummonAnswer {
public:
    Request(int fd, SingleInstance& instance)
        : SummonAnswer(&instance), instance_(instance), fd_(fd), notifier_(fd, QSocketNotifier::Read, this) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this, &instance] { Read(instance); });
    }
    ~Request() override {
        instance_.waiting_.removeOne(this);
        if (instance_.activating_ == this)
            instance_.activating_ = nullptr;
        ::close(fd_);
    }

    void answer(bool focused) override {
        if (answered_)
            return;
        answered_ = true;
        instance_.waiting_.removeOne(this);
        const std::string_view answer = !summon_ ? ShownAnswer : focused ? FocusedAnswer : RefusedAnswer;
        SendAll(fd_, answer, Clock::now() + SendTimeout);
        deleteLater();
        // The starts that shared its activation share its end: none waits on without one.
        if (instance_.activating_ == this) {
            instance_.activating_ = nullptr;
            instance_.answerSummons(focused);
        }
    }

    // The summon's one deadline, from the moment its request was read.
    void StartDeadline() {
        deadline_ = QDeadlineTimer(AnswerLimitMs);
        QTimer::singleShot(AnswerLimitMs, this, [this] { answer(false); });
    }

private:
    void Read(SingleInstance& instance) {
        char chunk[LongestRequest];
        const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (got > 0)
            line_.append(chunk, static_cast<std::size_t>(got));
        if (got > 0 && line_.find('\n') == std::string::npos && line_.size() <= LongestRequest)
            return;
        notifier_.setEnabled(false);
        instance.gate_->spoke(this);
        if (line_ == ShowRequest) {
            instance.Waiting(this, {});
        } else if (const std::optional<desktop::ActivationTokens> tokens = ParseSummonRequest(line_)) {
            summon_ = true;
            instance.Waiting(this, *tokens);
        } else {
            deleteLater();
        }
    }

    SingleInstance& instance_;
    int fd_;
    bool summon_ = false;
    bool answered_ = false;
    QSocketNotifier notifier_;
    std::string line_;
};

SingleInstance::SingleInstance(std::string channel, int listener, QObject* parent)
    : QObject(parent), name_(std::move(channel)), listener_(listener) {
    if (listener_ < 0)
        return;
    gate_ = new ConnectionGate(listener_, [this](int fd) { return new Request(fd, *this); }, this);
}

SingleInstance::~SingleInstance() {
    // Its requests leave the list of waiting ones as they go, while it is still there.
    qDeleteAll(findChildren<SummonAnswer*>(Qt::FindDirectChildrenOnly));
    if (listener_ < 0)
        return;
    delete gate_;
    ::close(listener_);
    ::unlink(name_.c_str());
}

void SingleInstance::answerSummons(bool focused) {
    for (Request* request : std::exchange(waiting_, {}))
        request->answer(focused);
}

void SingleInstance::Waiting(Request* request, const desktop::ActivationTokens& tokens) {
    // Summons that wait together share one activation: the first one's.
    waiting_.append(request);
    request->StartDeadline();
    if (activating_)
        return;
    activating_ = request;
    emit showRequested(tokens, request);
}

}  // namespace platform::instance
