#include "platform/ui/message_boxes.h"

#include "tests/support/accessibility.h"
#include "platform/ui/modals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace platform::ui {
namespace {

// Finds the box by its object name among the visible top-level widgets, so a box that is hidden or
// named otherwise is not picked up. Gives null when there is none.
QMessageBox* ShownMessageBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->objectName() == QStringLiteral("MessageBox"))
            return qobject_cast<QMessageBox*>(widget);
    return nullptr;
}

// Acts on the box once it is on screen.
void WhenShown(std::function<void(QMessageBox&)> act) {
    // The timer fires after WhenShown has returned, so the lambda keeps its own copy of act.
    QTimer::singleShot(0, [act] {
        QMessageBox* box = ShownMessageBox();
        if (!box) {
            ADD_FAILURE() << "no message box named MessageBox on screen";
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();  // so the test ends instead of waiting
            return;
        }
        act(*box);
    });
}

// One box to show: what is asked for, how Qt should present it, and which click should lead to
// which answer.
struct BoxCase {
    Buttons buttons;
    Icon icon;
    QMessageBox::StandardButtons shownButtons;
    QMessageBox::Icon shownIcon;
    QMessageBox::StandardButton click;  // NoButton: press Escape
    Answer answer;
};

TEST(ScreenMessageBoxes, ShowsTheBoxAndGivesTheAnswer) {
    // Escape must give the declining answer where there is one: Cancel for OkCancel and No for
    // YesNo. A box with Ok alone gives Ok.
    const BoxCase cases[] = {
        {Buttons::Ok, Icon::None, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, Answer::Ok},
        {Buttons::Ok, Icon::Information, QMessageBox::Ok, QMessageBox::Information, QMessageBox::NoButton, Answer::Ok},
        {Buttons::OkCancel, Icon::Exclamation, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning, QMessageBox::Ok, Answer::Ok},
        {Buttons::OkCancel, Icon::Exclamation, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning, QMessageBox::NoButton, Answer::Cancel},
        {Buttons::YesNo, Icon::Critical, QMessageBox::Yes | QMessageBox::No, QMessageBox::Critical, QMessageBox::Yes, Answer::Yes},
        {Buttons::YesNo, Icon::Critical, QMessageBox::Yes | QMessageBox::No, QMessageBox::Critical, QMessageBox::No, Answer::No},
        {Buttons::YesNo, Icon::Information, QMessageBox::Yes | QMessageBox::No, QMessageBox::Information, QMessageBox::NoButton, Answer::No},
    };
    ScreenMessageBoxes boxes;
    for (const BoxCase& c : cases) {
        // Set by the callback and checked after show, so a box that never appeared cannot pass on
        // its answer alone.
        bool seen = false;
        WhenShown([&](QMessageBox& box) {
            seen = true;
            EXPECT_EQ(box.text(), QStringLiteral("The file is missing."));
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Velmo Strell"));
            EXPECT_EQ(box.standardButtons(), c.shownButtons);
            EXPECT_EQ(box.icon(), c.shownIcon);
            EXPECT_EQ(testing_support::AccessibleName(&box), QStringLiteral("Velmo Strell"));
            if (c.click == QMessageBox::NoButton)
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                box.button(c.click)->click();
        });
        EXPECT_EQ(boxes.show(QStringLiteral("The file is missing."), QStringLiteral("Velmo Strell"),
                             c.buttons, c.icon),
                  c.answer);
        EXPECT_TRUE(seen);
    }
}

// A key answers the box when it is let go, as a click does, so that a question shown right
// after it never sees the key's release; the press alone, and a held key's repeats, answer
// nothing.
TEST(ScreenMessageBoxes, KeysAnswerWhenLetGo) {
    const struct {
        Buttons buttons;
        Qt::Key key;
        bool tabFirst;  // the focus moved on to the second button
        Answer answer;
    } cases[] = {
        {Buttons::YesNo, Qt::Key_Return, false, Answer::Yes},
        {Buttons::YesNo, Qt::Key_Enter, true, Answer::No},
        {Buttons::YesNo, Qt::Key_Escape, false, Answer::No},
        {Buttons::OkCancel, Qt::Key_Return, true, Answer::Cancel},
        {Buttons::OkCancel, Qt::Key_Escape, false, Answer::Cancel},
        {Buttons::Ok, Qt::Key_Escape, false, Answer::Ok},
    };
    ScreenMessageBoxes boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        bool openAfterPress = false;
        WhenShown([&](QMessageBox& box) {
            box.activateWindow();
            QApplication::processEvents();
            if (c.tabFirst)
                QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
            QWidget* focused = box.focusWidget();
            QTest::keyPress(focused, c.key);
            for (int i = 0; i < 3; ++i) {
                QKeyEvent repeat(QEvent::KeyPress, c.key, Qt::NoModifier, QString(), true);
                QApplication::sendEvent(focused, &repeat);
            }
            QApplication::processEvents();
            openAfterPress = box.isVisible();
            QTest::keyRelease(focused, c.key);
        });
        EXPECT_EQ(boxes.show(QStringLiteral("Go on?"), QStringLiteral("Velmo Strell"), c.buttons, Icon::None), c.answer);
        EXPECT_TRUE(openAfterPress);
    }
}

TEST(ScreenModals, RunsTheDialogUntilItCloses) {
    QDialog dialog;
    // Runs once modals.run has entered its event loop; accept then ends that loop and supplies the
    // result checked below.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.isModal());
        dialog.accept();
    });
    ScreenModals modals;
    EXPECT_EQ(modals.run(dialog), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

// The window a modal window or a message box stood over is active again once it closes, so
// that the keyboard goes on there, also when the window above it closes at the same time.
TEST(ScreenModals, OwnerIsActiveAgainAfterAClose) {
    QDialog owner;
    owner.show();
    owner.activateWindow();
    // Lets the activation arrive first, since the final check means something only if owner was
    // active at the start.
    QApplication::processEvents();
    ASSERT_EQ(&owner, QApplication::activeWindow());

    QDialog window(&owner);
    QTimer::singleShot(0, &window, [&] {
        // A box over the window, and the window closing right after it.
        WhenShown([&](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
        ScreenMessageBoxes().show(QStringLiteral("Done"), QStringLiteral("Rename"), Buttons::Ok, Icon::None, &window);
        // Activation may change through events, so they are handled before window is checked and
        // then closed in its turn.
        QApplication::processEvents();
        EXPECT_EQ(&window, QApplication::activeWindow());
        window.accept();
    });
    ScreenModals().run(window);
    QApplication::processEvents();
    EXPECT_EQ(&owner, QApplication::activeWindow());
}

}  // namespace
}  // namespace platform::ui
