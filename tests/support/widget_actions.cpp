/*
 * Sends simulated mouse input to widgets, then processes pending events before returning, so a
 * test can check the outcome straight after the call.
 */
#include "tests/support/widget_actions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace testing_support {

void Click(QWidget& window, const char* button) {
    if (auto* pushButton = Control<QPushButton>(window, button))
        QTest::mouseClick(pushButton, Qt::LeftButton);
    QApplication::processEvents();
}

void ClickInList(QAbstractItemView& list, QPoint at) {
    // Item views take mouse input on their viewport, so the point is in viewport coordinates.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
}

void DoubleClickInList(QAbstractItemView& list, QPoint at) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
}

}  // namespace testing_support
