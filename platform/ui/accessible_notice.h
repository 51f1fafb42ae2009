#pragma once
// A notice of a widget for screen readers: a notification that is not a control of its own
// (a reader that reads the window skips it), which Orca speaks as it appears.

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace platform::ui {

class AccessibleNotice : public QAccessibleInterface {
public:
    // `text` gives what the notice says at the moment it is asked.
    AccessibleNotice(QWidget* from, std::function<QString()> text) : from_(from), text_(std::move(text)) {}

    bool isValid() const override { return !from_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text which) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    QPointer<QWidget> from_;
    std::function<QString()> text_;
};

}  // namespace platform::ui
