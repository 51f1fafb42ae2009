#include "platform/desktop/sway_focus.h"

#include "platform/desktop/sway_ipc.h"

#include <QPointer>
#include <QWidget>

namespace platform::desktop {

namespace {

class SwayFocusRequest : public ActivationRequest {
public:
    SwayFocusRequest(QWidget* window, SwayIpc& sway, QObject* parent)
        : ActivationRequest(parent), title_(window->windowTitle()), sway_(sway) {
        connect(&sway, &SwayIpc::eventArrived, this, &SwayFocusRequest::Heard);
        sway.subscribe({QStringLiteral("window")}, [self = QPointer(this)](bool) {
            if (self)
                self->ReadTree();
        });
    }
    ~SwayFocusRequest() override { sway_.unsubscribe({QStringLiteral("window")}); }

private:
    void Heard(std::uint32_t type, const QJsonObject& event) {
        if (type != sway_event::Window || focusCame())
            return;
        const auto window = FindOwnSwayWindow(event.value(QLatin1String("container")).toObject(), title_);
        if (!window)
            return;
        const QString change = event.value(QLatin1String("change")).toString();
        if (change == QLatin1String("focus"))
            ReportFocused();
        else if (change == QLatin1String("new"))
            Focus(window->id);
    }
    void ReadTree() {
        sway_.ask(sway_message::GetTree, {}, [self = QPointer(this)](std::optional<QJsonDocument> tree) {
            if (!self || !tree || self->focusCame())
                return;
            const auto window = FindOwnSwayWindow(tree->object(), self->title_);
            if (!window)
                return;  // not shown yet: its "new" event comes
            if (self->focusAsked_) {
                if (window->focused)
                    self->ReportFocused();
                return;
            }
            self->Focus(window->id);
        });
    }
    void Focus(std::int64_t id) {
        focusAsked_ = true;
        sway_.runCommand(QStringLiteral("[con_id=%1] focus").arg(id), [self = QPointer(this)](bool done) {
            // A window focused already gets no focus event: the tree read now tells.
            if (self && done)
                self->ReadTree();
        });
    }

    QString title_;
    SwayIpc& sway_;  // the session's client, which outlives every window
    bool focusAsked_ = false;
};

}  // namespace

ActivationRequest* FocusThroughSway(QWidget* window, SwayIpc& sway, QObject* parent) {
    return new SwayFocusRequest(window, sway, parent);
}

}  // namespace platform::desktop
