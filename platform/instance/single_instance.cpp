#include "platform/instance/single_instance.h"

#include "platform/instance/channel/channel_socket.h"
#include "platform/instance/channel/summon_request.h"
#include "platform/instance/connection_gate.h"

#include <QTimer>

#include <optional>

#include <unistd.h>

namespace platform::instance {

namespace {

constexpr auto SendTimeout = std::chrono::seconds(2);
// A window that does not come to the front (the desktop gives it no focus) must not keep the
// start that asked waiting: it says so within two seconds of its start.
constexpr int AnswerLimitMs = 1500;

}  // namespace

// One later start that asked to be shown: it waits for its answer, then ends.
class SingleInstance::Request : public SummonAnswer {
public:
    Request(int fd, bool summon, SingleInstance& instance)
        : SummonAnswer(&instance), instance_(instance), fd_(fd), summon_(summon) {}
    ~Request() override {
        instance_.waiting_.removeOne(this);
        if (instance_.activating_ == this)
            instance_.activating_ = nullptr;
        ::close(fd_);
        if (instance_.gate_)
            instance_.gate_->closed();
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
    SingleInstance& instance_;
    int fd_;
    bool summon_;
    bool answered_ = false;
};

SingleInstance::SingleInstance(std::string channel, int listener, QObject* parent)
    : QObject(parent), name_(std::move(channel)), listener_(listener) {
    if (listener_ < 0)
        return;
    gate_ = new ConnectionGate(listener_, [this](int fd, const std::string& line) { return Heard(fd, line); }, this);
}

SingleInstance::~SingleInstance() {
    // Its requests leave the list of waiting ones as they go, while it is still there.
    qDeleteAll(findChildren<SummonAnswer*>(Qt::FindDirectChildrenOnly));
    if (listener_ < 0)
        return;
    delete std::exchange(gate_, nullptr);
    ::close(listener_);
    ::unlink(name_.c_str());
}

void SingleInstance::answerSummons(bool focused) {
    for (Request* request : std::exchange(waiting_, {}))
        request->answer(focused);
}

// A summon or show request waits for its answer; anything else is not one of ours, and the
// gate closes it.
bool SingleInstance::Heard(int fd, const std::string& line) {
    const bool summon = line != ShowRequest;
    std::optional<desktop::ActivationTokens> tokens = desktop::ActivationTokens{};
    if (summon)
        tokens = ParseSummonRequest(line);
    if (!tokens)
        return false;
    Waiting(new Request(fd, summon, *this), *tokens);
    return true;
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
