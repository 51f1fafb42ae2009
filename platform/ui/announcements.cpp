#include "platform/ui/announcements.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace platform::ui {

namespace {

// The notice: not a control of its own, so a reader that reads the window skips it.
class Notice : public QAccessibleInterface {
public:
    explicit Notice(QWidget* from) : from_(from) {}

    void setText(const QString& text) { text_ = text; }

    bool isValid() const override { return !from_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return from_ ? from_->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(from_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text which) const override { return which == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return from_ ? QRect(from_->mapToGlobal(QPoint(0, 0)), from_->size()) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }

private:
    QPointer<QWidget> from_;
    QString text_;
};

// One notice for each widget, gone with it.
class NoticeHolder : public QObject {
public:
    explicit NoticeHolder(QWidget* from)
        : QObject(from), notice_(new Notice(from)), id_(QAccessible::registerAccessibleInterface(notice_)) {
        setObjectName(QStringLiteral("velmo_notice_holder"));
    }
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
    auto* holder = from->findChild<NoticeHolder*>(QStringLiteral("velmo_notice_holder"), Qt::FindDirectChildrenOnly);
    if (!holder)
        holder = new NoticeHolder(from);
    holder->notice()->setText(text);
    QAccessibleEvent shown(holder->notice(), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace platform::ui
