/*
 * Speaks a text by showing a hidden notice to the screen reader. The first announcement of a
 * widget makes a holder as its child, which registers the notice with Qt; later ones find that
 * holder again and only change the text.
 */
#include "platform/ui/announcements.h"

#include "platform/ui/accessible_notice.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace platform::ui {

namespace {

// The notice's text is the latest told.
class Notice : public AccessibleNotice {
public:
    explicit Notice(QWidget* from) : AccessibleNotice(from, [this] { return text_; }) {}
    void setText(const QString& text) { text_ = text; }
    using AccessibleNotice::setText;

private:
    QString text_;
};

// One notice for each widget, gone with it.
class NoticeHolder : public QObject {
public:
    explicit NoticeHolder(QWidget* from)
        : QObject(from), notice_(new Notice(from)), id_(QAccessible::registerAccessibleInterface(notice_)) {
        setObjectName(QStringLiteral("velmo_notice_holder"));
    }
    // The registry owns the notice, so it is deleted through its id and never directly.
    ~NoticeHolder() override { QAccessible::deleteAccessibleInterface(id_); }
    Notice* notice() const { return notice_; }

private:
    Notice* notice_;
    QAccessible::Id id_;
};

}  // namespace

void Announce(QWidget* from, const QString& text) {
    if (!from || !QAccessible::isActive())
        return;
    // NoticeHolder has no Q_OBJECT, so its type alone would match any QObject child; the name
    // tells it apart.
    auto* holder = from->findChild<NoticeHolder*>(QStringLiteral("velmo_notice_holder"), Qt::FindDirectChildrenOnly);
    if (!holder)
        holder = new NoticeHolder(from);
    // Set before the event goes out, as a reader may ask for the name while handling it.
    holder->notice()->setText(text);
    QAccessibleEvent shown(holder->notice(), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace platform::ui
