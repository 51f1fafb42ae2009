#pragma once
// One running instance per key path: the first process to start for a path listens on a
// local socket named after the path; a later one hands its request over to it and ends.

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace platform::instance {

// The socket path of the channel for a key path: the same folder, however it is spelt
// (symlinks, "..", a trailing slash), gives the same name; it lies in the user's runtime folder.
QString ChannelName(const QString& keyPath);

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& keyPath, QObject* parent = nullptr);
    ~SingleInstance() override;  // stops listening and removes the socket
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enum class Role {
        First,       // no instance ran: this one is it now (and answers later starts)
        HandedOver,  // the running instance took the request and has answered
        Unanswered,  // an instance holds the channel but did not answer in time
    };
    // Decides, under a lock shared by every process of the key, whether another instance
    // runs. A socket left behind by an instance that was killed is taken over.
    Role Claim();

    // Whether this process answers later starts (false when the socket could not be made;
    // the instance then runs on alone).
    bool listening() const { return listener_ >= 0; }

signals:
    // A later start asked this instance to show itself.
    void showRequested();

private:
    void Listen();
    void AcceptPending();

    QString name_;
    int listener_ = -1;
    QSocketNotifier* listenerNotifier_ = nullptr;
};

}  // namespace platform::instance
