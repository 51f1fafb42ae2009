/*
 * Mouse, keyboard and screen reader presses all end in the one callback given at construction.
 * Building the first label also registers an accessibility factory, through which Qt obtains a
 * link object for these labels.
 */
#include "launcher/about/clickable_label.h"

#include "platform/ui/return_key.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace launcher {

namespace {

class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}
    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Name)
            return static_cast<ClickableLabel*>(widget())->text();
        return QAccessibleWidget::text(which);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<ClickableLabel*>(widget())->activate();
    }
};

// The cast, not the class name, picks out the label: without Q_OBJECT it reports itself as a
// QLabel. Null leaves other objects to Qt's remaining factories.
QAccessibleInterface* LinkFactory(const QString&, QObject* object) {
    if (auto* label = dynamic_cast<ClickableLabel*>(object))
        return new AccessibleLink(label);
    return nullptr;
}

void InstallLinkFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(&LinkFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace

// onClick must hold a callable, since it is run without a check.
ClickableLabel::ClickableLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
    : QLabel(text, parent), onClick_(std::move(onClick)) {
    InstallLinkFactoryOnce();
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // An account made while the label was being built took it for a plain label.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this); made && made->role() != QAccessible::Link)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The label still gets the release after a drag that began on it, so letting go outside
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        onClick_();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    if (platform::ui::IsReturnKey(*event) || event->key() == Qt::Key_Space) {
        // A held key runs the callback once; its repeats are swallowed.
        if (!event->isAutoRepeat())
            onClick_();
        // An ignored Return would travel up to the dialog and press its default button.
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

}  // namespace launcher
