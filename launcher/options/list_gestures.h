#pragma once
// What the Options window's lists do besides a plain click: the pop-up menu and the action
// of a double-click, also from the keyboard.

#include "platform/ui/popup_menus.h"

#include <QObject>
#include <QPoint>

#include <functional>

class QListWidget;

namespace launcher {

// The current item of a list: the highlighted one; empty when none is.
QString CurrentListEntry(const QListWidget* list);

// A key that acts on a list takes its current item (the one with the focus frame) as the
// choice, selected or not: it is selected then, as a click would. False when the list has
// no current item.
bool ChooseCurrentItem(QListWidget* list);

// The right mouse button moves nothing and selects nothing; its release opens the list's
// pop-up menu there, while the list has a current item. The menu key (or Shift+F10) opens it
// at the current item, which it chooses first.
class ListPopupTrigger : public QObject {
    Q_OBJECT
public:
    // open receives the screen position of the pop-up and how it was asked for.
    using Open = std::function<void(const QPoint&, platform::ui::OpenedBy)>;
    ListPopupTrigger(QListWidget* list, Open open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool RightButtonEvent(QEvent* event);
    bool KeyEvent(QEvent* event);

    QListWidget* list_;
    QObject* viewport_;
    Open open_;
};

// Enter on the current item does what a double-click on it does, once per press.
class EnterActivates : public QObject {
    Q_OBJECT
public:
    EnterActivates(QListWidget* list, std::function<void(const QString& entry)> activate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* list_;
    std::function<void(const QString&)> activate_;
};

}  // namespace launcher
