// Push buttons and the Return key: the focused button takes Return as it takes Space; from the
// window's other controls Return presses the window's default button, if it has one.

#include "platform/ui/buttons.h"
#include "tests/support/held_key.h"

#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::ui::AddButton;

// A window with a text box, a check box, an option button and two buttons, "OK" and
// "Cancel", optionally with "OK" as its default button.
struct ButtonWindow {
    explicit ButtonWindow(bool okIsDefault) {
        box = new QLineEdit(&window);
        check = new QCheckBox(QStringLiteral("Check"), &window);
        option = new QRadioButton(QStringLiteral("Option"), &window);
        ok = AddButton(&window, QStringLiteral("OK"), QStringLiteral("OkButton"), {120, 600, 855, 375});
        cancel = AddButton(&window, QStringLiteral("Cancel"), QStringLiteral("CancelButton"), {1080, 600, 855, 375});
        ok->setDefault(okIsDefault);
        window.show();
    }
    QWidget* control(const char* name) const {
        const QString n = QString::fromLatin1(name);
        if (n == QLatin1String("box")) return box;
        if (n == QLatin1String("check")) return check;
        if (n == QLatin1String("option")) return option;
        if (n == QLatin1String("ok")) return ok;
        return cancel;
    }
    QDialog window;
    QLineEdit* box;
    QCheckBox* check;
    QRadioButton* option;
    QPushButton* ok;
    QPushButton* cancel;
};

TEST(ButtonsTest, ReturnPressesTheFocusedButtonOrTheDefaultOne) {
    const struct {
        bool okIsDefault;
        const char* focused;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int okClicks, cancelClicks;
    } cases[] = {
        {false, "ok", Qt::Key_Return, Qt::NoModifier, 1, 0},
        {false, "cancel", Qt::Key_Return, Qt::NoModifier, 0, 1},
        {false, "cancel", Qt::Key_Enter, Qt::KeypadModifier, 0, 1},
        {false, "cancel", Qt::Key_Space, Qt::NoModifier, 0, 1},
        {true, "cancel", Qt::Key_Return, Qt::NoModifier, 0, 1},  // the focused one, not the default
        {true, "ok", Qt::Key_Return, Qt::NoModifier, 1, 0},
        {true, "box", Qt::Key_Return, Qt::NoModifier, 1, 0},
        {true, "check", Qt::Key_Return, Qt::NoModifier, 1, 0},
        {true, "option", Qt::Key_Return, Qt::NoModifier, 1, 0},
        {false, "box", Qt::Key_Return, Qt::NoModifier, 0, 0},
        {false, "check", Qt::Key_Return, Qt::NoModifier, 0, 0},
        {false, "option", Qt::Key_Return, Qt::NoModifier, 0, 0},
        {false, "cancel", Qt::Key_Return, Qt::ControlModifier, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.focused) + (c.okIsDefault ? " with a default" : " without a default") +
                     " key " + std::to_string(c.key));
        ButtonWindow w(c.okIsDefault);
        QSignalSpy okClicked(w.ok, &QPushButton::clicked);
        QSignalSpy cancelClicked(w.cancel, &QPushButton::clicked);
        const bool checkedBefore = w.check->isChecked();
        w.control(c.focused)->setFocus();
        QTest::keyClick(w.control(c.focused), c.key, c.modifiers);
        EXPECT_EQ(c.okClicks, okClicked.count());
        EXPECT_EQ(c.cancelClicks, cancelClicked.count());
        EXPECT_EQ(checkedBefore, w.check->isChecked()) << "Return does not toggle a check box";
    }
}

// Taking Return changes nothing of the look: a button that does is drawn as the plain button
// it replaces, focused or not, and keeps no room for a default frame.
TEST(ButtonsTest, LooksLikeAPlainButton) {
    QDialog window;
    QPushButton* ours = AddButton(&window, QStringLiteral("OK"), QStringLiteral("OkButton"), {120, 120, 855, 375});
    auto* plain = new QPushButton(QStringLiteral("OK"), &window);
    plain->setAutoDefault(false);
    plain->setGeometry(ours->geometry().translated(0, ours->height() + 10));
    window.show();
    EXPECT_FALSE(ours->autoDefault());
    EXPECT_FALSE(ours->isDefault());
    EXPECT_EQ(plain->sizeHint(), ours->sizeHint());
    EXPECT_EQ(plain->grab().toImage(), ours->grab().toImage());
    ours->setFocus();
    const QImage focusedOurs = ours->grab().toImage();
    plain->setFocus();
    EXPECT_EQ(plain->grab().toImage(), focusedOurs);
}

// A held Return clicks the focused button once, and the default button once from a control
// that passes Return on; Space held does the same.
TEST(ButtonsTest, AHeldKeyClicksOnce) {
    const struct { bool okIsDefault; const char* focused; Qt::Key key; int okClicks, cancelClicks; } cases[] = {
        {false, "cancel", Qt::Key_Return, 0, 1},
        {true, "ok", Qt::Key_Return, 1, 0},
        {false, "cancel", Qt::Key_Enter, 0, 1},
        {false, "cancel", Qt::Key_Space, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.focused) + " key " + std::to_string(c.key));
        ButtonWindow w(c.okIsDefault);
        QSignalSpy okClicked(w.ok, &QPushButton::clicked);
        QSignalSpy cancelClicked(w.cancel, &QPushButton::clicked);
        w.control(c.focused)->setFocus();
        testing_support::HoldKey(w.control(c.focused), c.key, 5);
        EXPECT_EQ(c.okClicks, okClicked.count());
        EXPECT_EQ(c.cancelClicks, cancelClicked.count());
    }
}

}  // namespace
