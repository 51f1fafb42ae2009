#pragma once
// The running launcher's side of its channel: it answers later starts, which ask it to show
// itself (see channel/channel_claim.h for the claim made before Qt starts).

#include "platform/desktop/activation_tokens.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>

#include <string>

namespace platform::instance {

class ConnectionGate;

// One later start waiting for its answer. Its one deadline starts when its request is read:
// unless answered before, it is told then that the desktop refused the focus. Whatever works
// on the summon belongs to it (as its children), so nothing of it outlives the answer.
class SummonAnswer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QDeadlineTimer deadline() const { return deadline_; }
    // The first answer counts; the asker ends on it.
    virtual void answer(bool focused) = 0;

protected:
    QDeadlineTimer deadline_;
};

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Answers the starts that come to `listener`, the socket of a claim this process won
    // (-1: the socket could not be made; the instance then runs on alone). Owns the socket.
    SingleInstance(std::string channel, int listener, QObject* parent = nullptr);
    ~SingleInstance() override;  // stops listening and removes the socket
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool listening() const { return listener_ >= 0; }

    // Tells the starts that asked whether the window has the keyboard focus now; they end.
    // Keys the user types after one ended reach the window. Starts left unanswered are told
    // after a while that the desktop refused the focus.
    void answerSummons(bool focused);

signals:
    // A later start asked this instance to show itself, with the tokens it was started with
    // (none from a start of the earlier version); answer with answerSummons, which answers
    // every start waiting with it too: summons that wait together share one activation. The
    // summon's work belongs to `answer`, so it ends at its deadline at the latest.
    void showRequested(const platform::desktop::ActivationTokens& tokens, platform::instance::SummonAnswer* answer);

private:
    class Request;
    bool Heard(int fd, const std::string& line);
    void Waiting(Request* request, const desktop::ActivationTokens& tokens);

    std::string name_;
    int listener_ = -1;
    ConnectionGate* gate_ = nullptr;  // admits the connections that come to listener_
    QList<Request*> waiting_;
    Request* activating_ = nullptr;  // the waiting start whose activation the others share
};

}  // namespace platform::instance
