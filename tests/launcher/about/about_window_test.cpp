/*
 * Drives the launcher's About window through the real command path and checks its layout, its
 * texts, its links and what a screen reader is told. Each test hands OpenAbout a script, which is
 * registered for the window named "Form11" and receives the dialog once the typed command has
 * opened it. The script makes its checks on the live dialog and, as its last step, closes it by
 * button or key. Links never leave the test: the fixture's shell_ records each call, so tests
 * compare that list, and boxes_ shows whether a message appeared.
 */
#include "launcher/about/contact_details.h"

#include "tests/support/accessibility.h"
#include "tests/support/held_key.h"
#include "tests/support/launcher_fixture.h"
#include "tests/support/widget_actions.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using platform::shell::ShellCall;
using testing_support::Click;
using testing_support::Control;

class AboutWindowTest : public testing_support::LauncherFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so a launcher is started for each one
    // and no test relies on what an earlier one did.
    void SetUp() override {
        PrepareInstallDir();
        StartLauncher();
    }

    // Opens the About window as the user does, with the "support" command.
    void OpenAbout(testing_support::ScriptedModals::Script script) {
        // The script must be registered before the command is typed, because the window opens, and
        // the script runs, while TypeAndEnter is still busy.
        modals_.on(QStringLiteral("Form11"), std::move(script));
        TypeAndEnter(QStringLiteral("support"));
        // Catches a command that opened nothing, in which case the script's own checks would never
        // have run. The expected count is 1, so OpenAbout is meant to be called once per test.
        EXPECT_EQ(1, modals_.timesOpened(QStringLiteral("Form11")));
    }
};

// Turns a design rectangle in twips into pixels at 15 twips to the pixel (1440 per inch at 96
// dpi). TwipsRect(840, 120, 1575, 1455) gives left 56, top 8, width 105, height 97. The division
// drops any remainder, so values should be multiples of 15, as those in the table are.
QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

TEST_F(AboutWindowTest, LooksAsDesigned) {
    OpenAbout([](QDialog& about) {
        EXPECT_EQ(QStringLiteral("About Velmo Strell"), about.windowTitle());
        EXPECT_FALSE(testing_support::AccessibleName(&about).isEmpty());
        EXPECT_EQ(QSize(357, 334), about.size());  // 5355 by 5010 twips
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        EXPECT_EQ(about.minimumSize(), about.maximumSize());
        EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(QColor(0xC0, 0xC0, 0xC0), about.palette().color(QPalette::Window));

        // Positions are relative to each control's parent, as geometry() reports them. The e-mail
        // caption and address meet exactly: 120 + 1215 = 1335 twips, or pixel 89, so widening the
        // caption means moving the address.
        const struct { const char* name; QRect geometry; } controls[] = {
            {"LogoPicture", TwipsRect(840, 120, 1575, 1455)},
            {"ProductPicture", TwipsRect(3360, 720, 1710, 915)},
            {"TitleLabel", TwipsRect(1200, 1800, 3495, 255)},
            {"ContactLabel", TwipsRect(120, 2280, 5295, 495)},
            {"AddressLabel", TwipsRect(120, 2880, 5295, 495)},
            {"TelephoneLabel", TwipsRect(120, 3240, 4095, 255)},
            {"EmailCaption", TwipsRect(120, 3600, 1215, 255)},
            {"EmailLabel", TwipsRect(1335, 3600, 2175, 255)},  // clear of the caption, the address whole
            {"WebLabel", TwipsRect(120, 3960, 4095, 495)},
            {"CloseButton", TwipsRect(720, 4560, 1095, 375)},
            {"WebSiteButton", TwipsRect(2280, 4560, 2655, 375)},
        };
        for (const auto& c : controls) {
            QWidget* control = Control<QWidget>(about, c.name);
            // The checks below dereference the pointer, so a null is passed over and the remaining
            // rows are still compared.
            if (!control)
                continue;
            EXPECT_EQ(c.geometry, control->geometry()) << c.name;
            EXPECT_FALSE(testing_support::AccessibleName(control).isEmpty()) << c.name;
        }

        // Gives std::string because GoogleTest prints it readably when a comparison fails. The
        // name must belong to an existing label, as the result is used at once.
        auto text = [&](const char* name) { return Control<QLabel>(about, name)->text().toStdString(); };
        EXPECT_EQ("For technical support, opinions, enquiries and additional sales contact Orvane Software at:",
                  text("ContactLabel"));
        // Only the wording around the value is fixed here; the value itself is asked for, so new
        // contact details need no change to the test.
        EXPECT_EQ(("Address: " + launcher::contact::PostalAddress()).toStdString(), text("AddressLabel"));
        EXPECT_EQ(("Telephone Number: " + launcher::contact::TelephoneNumber()).toStdString(),
                  text("TelephoneLabel"));
        EXPECT_EQ("E-mail address: ", text("EmailCaption"));
        EXPECT_EQ(launcher::contact::EmailAddress().toStdString(), text("EmailLabel"));
        EXPECT_EQ(("Visit Orvane Software's web site for new products releases at: " +
                   launcher::contact::WebAddress()).toStdString(),
                  text("WebLabel"));
        EXPECT_FALSE(Control<QLabel>(about, "TitleLabel")->text().isEmpty());
        // An exact comparison works because 9.75 has an exact binary form.
        EXPECT_EQ(9.75, Control<QLabel>(about, "TitleLabel")->font().pointSizeF());
        EXPECT_TRUE(Control<QLabel>(about, "EmailLabel")->font().underline());
        EXPECT_FALSE(Control<QLabel>(about, "LogoPicture")->pixmap().isNull());
        EXPECT_FALSE(Control<QLabel>(about, "ProductPicture")->pixmap().isNull());

        auto* close = Control<QPushButton>(about, "CloseButton");
        EXPECT_EQ(QStringLiteral("Close"), close->text());
        EXPECT_TRUE(close->isDefault());
        EXPECT_EQ(QStringLiteral("Visit Orvane Software's Web Site"),
                  Control<QPushButton>(about, "WebSiteButton")->text());
        QTest::mouseClick(close, Qt::LeftButton);
    });
}

// The contact values come from the build; the calls carry them unchanged. A shell that
// starts nothing (no mail program, no browser) shows no message and leaves the window open.
TEST_F(AboutWindowTest, EmailAndWebSiteOpenThroughTheShellAndFailuresAreIgnored) {
    // Set before the window opens, since the clicks happen inside OpenAbout.
    shell_.setResult(false);
    OpenAbout([this](QDialog& about) {
        QTest::mouseClick(Control<QLabel>(about, "EmailLabel"), Qt::LeftButton);
        Click(about, "WebSiteButton");
        EXPECT_TRUE(about.isVisible());

        // A failed ASSERT leaves only this lambda, and does so before at(i) could index past a
        // shorter list.
        ASSERT_EQ(2, shell_.calls().size());
        // In the order of the clicks above. The e-mail address gets a "mailto:" prefix, while the
        // web address goes out as it is.
        const QString expected[] = {QStringLiteral("mailto:") + launcher::contact::EmailAddress(),
                                    launcher::contact::WebAddress()};
        for (int i = 0; i < 2; ++i) {
            const ShellCall& call = shell_.calls().at(i);
            EXPECT_EQ(ShellCall::Kind::ShellExecute, call.kind);
            EXPECT_EQ(expected[i].toStdString(), call.file.toStdString());
            EXPECT_EQ("Form11", call.owner.toStdString());
            EXPECT_EQ("c:\\", call.workingFolder.toStdString());
        }
        Click(about, "CloseButton");
    });
    // Checked after the window has closed, so it covers the whole time it was open.
    EXPECT_TRUE(boxes_.shown().isEmpty());
}

// The e-mail address is read with its caption, which labels it; both keep their visible text
// as their names.
TEST_F(AboutWindowTest, TheEmailAddressIsLabelledByItsCaption) {
    OpenAbout([](QDialog& about) {
        QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(Control<QLabel>(about, "EmailCaption"));
        QAccessibleInterface* email = QAccessible::queryAccessibleInterface(Control<QLabel>(about, "EmailLabel"));
        ASSERT_TRUE(caption && email);
        EXPECT_EQ(QStringLiteral("E-mail address: "), caption->text(QAccessible::Name));
        EXPECT_EQ(launcher::contact::EmailAddress(), email->text(QAccessible::Name));
        // Each entry pairs a related interface with the relation. The link is checked from both
        // ends: the address names the caption as its label, and the caption names the address as
        // what it labels. Pointers can be compared because Qt keeps one interface per widget.
        const auto labelledBy = email->relations(QAccessible::Label);
        ASSERT_EQ(1, labelledBy.size());
        EXPECT_EQ(caption, labelledBy.first().first);
        const auto labels = caption->relations(QAccessible::Labelled);
        ASSERT_EQ(1, labels.size());
        EXPECT_EQ(email, labels.first().first);
        testing_support::ExpectAccessibleNames(about);
        Click(about, "CloseButton");
    });
}

// The address is a link that Tab reaches and Return or Space opens, once for a held key, as
// the mouse does; a screen reader is told it is a link it can press.
TEST_F(AboutWindowTest, TheEmailAddressIsALinkReachedByTab) {
    OpenAbout([this](QDialog& about) {
        auto* email = Control<QLabel>(about, "EmailLabel");
        QStringList stops;
        // Four presses at most, so an address missing from the Tab order fails the assertion below
        // instead of looping for ever. The first press goes to the window itself if nothing has
        // the focus yet.
        for (int i = 0; i < 4 && QApplication::focusWidget() != email; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &about, Qt::Key_Tab);
            stops << QApplication::focusWidget()->objectName();
        }
        ASSERT_EQ(email, QApplication::focusWidget()) << stops.join(' ').toStdString();
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(email);
        EXPECT_EQ(QAccessible::Link, link->role());
        EXPECT_EQ(launcher::contact::EmailAddress(), link->text(QAccessible::Name));
        ASSERT_NE(nullptr, link->actionInterface());
        EXPECT_TRUE(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        testing_support::HoldKey(email, Qt::Key_Return, 3);
        QTest::keyClick(email, Qt::Key_Space);
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // One call for the whole held Return, one for Space and one for the accessible press
        // action. A call for each key repeat would push the count above three.
        ASSERT_EQ(3, shell_.calls().size());
        for (const ShellCall& call : shell_.calls())
            EXPECT_EQ((QStringLiteral("mailto:") + launcher::contact::EmailAddress()).toStdString(), call.file.toStdString());
        Click(about, "CloseButton");
    });
}

// Return goes to whatever has the focus at opening. If that were the e-mail link, the key would
// open the address, which the empty call list at the end rules out.
TEST_F(AboutWindowTest, EnterClosesIt) {
    OpenAbout([](QDialog& about) {
        QWidget* focused = about.focusWidget() ? about.focusWidget() : &about;
        QTest::keyClick(focused, Qt::Key_Return);
    });
    EXPECT_TRUE(shell_.calls().isEmpty());
}

}  // namespace
