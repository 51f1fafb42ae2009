#pragma once
// A window's controls found by their system names and used as a user uses them.

#include <QPoint>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

class QAbstractItemView;

namespace testing_support {

// The window's control of that type and system name; a missing one fails the test.
template <typename T>
T* Control(QWidget& window, const char* name) {
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(nullptr, control) << name;
    return control;
}

// Clicks the button with that system name and lets the window handle what the click began.
void Click(QWidget& window, const char* button);
// A click on a list at a point of its entries.
void ClickInList(QAbstractItemView& list, QPoint at);
// A double-click on a list as the system delivers it: a click, then the double-click.
void DoubleClickInList(QAbstractItemView& list, QPoint at);

}  // namespace testing_support
