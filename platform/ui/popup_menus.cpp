/*
 * Runs a menu modally; for the keyboard, it queues the highlighting before the blocking exec call.
 */
#include "platform/ui/popup_menus.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace platform::ui {

namespace {

// Null when every item is a separator, hidden or disabled; then nothing is highlighted.
QAction* FirstItem(const QMenu& menu) {
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->isVisible() && action->isEnabled())
            return action;
    return nullptr;
}

}  // namespace

void ShowPopupMenu(QMenu& menu, const QPoint& where, OpenedBy by) {
    if (by == OpenedBy::Keyboard) {
        // Runs once the menu is up, inside its own event loop.
        QPointer<QMenu> guarded(&menu);
        // An item that is already active by then keeps the highlight.
        QTimer::singleShot(0, &menu, [guarded] {
            if (guarded && guarded->isVisible() && !guarded->activeAction())
                guarded->setActiveAction(FirstItem(*guarded));
        });
    }
    menu.exec(where);
}

}  // namespace platform::ui
