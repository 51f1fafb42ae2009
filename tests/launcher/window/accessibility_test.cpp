// Every window as a screen reader meets it: opened the way the launcher opens it, each window
// is announced by its current caption, each text label by its text, and every other control
// by a name that says what it is for. New windows join the table.

#include "launcher/pickers/file_picker_window.h"
#include "tests/support/accessibility.h"
#include "tests/support/launcher_fixture.h"

#include "launcher/window/launcher_window.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using testing_support::AccessibleName;
using testing_support::ExpectAccessibleNames;

// Shared steps for checking a modal window. A handler is registered under the window's object name
// before the window is opened; it runs while the window is up, checks the names and closes it.
class AccessibilityTest : public testing_support::LauncherFixture {
protected:
    void SetUp() override {
        PrepareInstallDir();
        // Both databases are written before the start and hold a pair of quotes with nothing
        // between, which is an empty list in the stored layout.
        prefix_.put(QStringLiteral("c:\\velmos\\dirname.vlm"), "\"\"\r\n");
        prefix_.put(QStringLiteral("c:\\velmos\\webname.vlm"), "\"\"\r\n");
        StartLauncher();
    }

    // The window, when it opens, is checked and closed.
    void CheckWhenShown(const QString& objectName) {
        modals_.on(objectName, [](QDialog& window) {
            ExpectAccessibleNames(window);
            // Closing from inside the handler lets the call that opened the window return, so the
            // test can go on.
            window.done(QDialog::Rejected);
        });
    }

    // Opens the window, checks it while it is shown and closes it.
    void ExpectWindowAccessible(const QString& objectName, const std::function<void()>& open) {
        // The checks sit in a handler that would silently never run if the window did not open.
        // Comparing the count before and after turns that into a failure, and works whatever the
        // count was before.
        const int before = modals_.timesOpened(objectName);
        CheckWhenShown(objectName);
        open();
        EXPECT_EQ(before + 1, modals_.timesOpened(objectName)) << objectName.toStdString();
    }
};

TEST_F(AccessibilityTest, LauncherWindowIsAnnouncedByItsCaption) {
    ExpectAccessibleNames(window());
    EXPECT_EQ(QStringLiteral("Velmo Strell"), AccessibleName(&window()));
}

TEST_F(AccessibilityTest, EveryModalWindowFollowsTheNamingRules) {
    // Each row pairs the object name that the handler is registered under with the call that opens
    // the window. The two must match, or the count in ExpectWindowAccessible does not go up. A new
    // window needs just one more row.
    const struct { const char* name; std::function<void()> open; } windows[] = {
        {"Form18", [this] { app_->showWelcomeWindow(); }},
        {"Form10", [this] { app_->showDocumentsFolderWindow(); }},
        {"HelpViewer", [this] { app_->showHelpViewer(); }},
        {"Form11", [this] { app_->showAboutWindow(); }},
        {"Form16", [this] { launcher::RunFilePicker(*app_, launcher::PickerMode::None, QStringLiteral("Browse")); }},
        {"Form6", [this] { app_->showDeletePasswordPrompt(); }},
        {"Form3", [this] { app_->showUnlockPasswordPrompt(); }},
        {"Form2", [this] { app_->showPasswordSettingsPrompt(); }},
        {"Form14", [this] { app_->showPasswordProtectionWindow(launcher::ProtectionMode::NoPassword, QString()); }},
        {"Form22", [this] { app_->showNewFolderShortcutWindow(); }},
        {"Form23", [this] { app_->showNewWebShortcutWindow(); }},
        {"Form4", [this] { app_->showNewFileShortcutWindow(); }},
        {"Form5", [this] { app_->showDisplayProperties(); }},
        {"Form28", [this] { app_->showShortcutPropertiesWindow(); }},
        {"Form9", [this] { app_->showFileShortcutPropertiesWindow(); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        ExpectWindowAccessible(QString::fromLatin1(w.name), w.open);
    }
}

// Windows opened from inside another window.
TEST_F(AccessibilityTest, WindowsOpenedFromOtherWindowsFollowTheNamingRules) {
    // The control is pressed inside the opener and must bring up the window named in the third
    // column.
    const struct { const char* opener; const char* control; const char* opened; std::function<void()> open; } windows[] = {
        {"Form22", "BrowseButton", "Form24", [this] { app_->showNewFolderShortcutWindow(); }},
        {"Form28", "RenameShortcut", "Form7", [this] { app_->showShortcutPropertiesWindow(); }},
        {"Form9", "ren1", "Form12", [this] { app_->showFileShortcutPropertiesWindow(); }},
    };
    // Both selections are set before the loop, so they are in place when the shortcut windows open
    // and their rename controls are used.
    app_->options().selection().SelectedShortcut = QStringLiteral("calc");
    app_->options().selection().SelectedName = QStringLiteral("work");
    for (const auto& w : windows) {
        SCOPED_TRACE(w.opened);
        const QString control = QString::fromLatin1(w.control);
        // The handler captures w and control by reference. That works because it runs during
        // w.open() below, while both are still alive in this pass of the loop.
        modals_.on(QString::fromLatin1(w.opener), [&](QDialog& opener) {
            // A control may be a push button or a menu action, so both kinds are looked up under
            // the same name. ADD_FAILURE records a missing control without leaving the handler, so
            // the opener is still closed afterwards.
            if (auto* button = opener.findChild<QPushButton*>(control))
                QTest::mouseClick(button, Qt::LeftButton);
            else if (auto* item = opener.findChild<QAction*>(control))
                item->trigger();
            else
                ADD_FAILURE() << "no " << w.control;
            opener.done(QDialog::Rejected);
        });
        // Registered before w.open(), because the second window appears while the opener's handler
        // is still running.
        CheckWhenShown(QString::fromLatin1(w.opened));
        w.open();
        // The three opened windows have different names and the counts start fresh with the test,
        // so exactly one opening is expected for each.
        EXPECT_EQ(1, modals_.timesOpened(QString::fromLatin1(w.opened)));
    }
}

// Names follow the caption a requester gives, not a name fixed when the window was built.
TEST_F(AccessibilityTest, WindowsAreAnnouncedByTheCaptionTheyShow) {
    // The caption passed to RunFilePicker below must come back as the accessible name of the
    // window.
    modals_.on(QStringLiteral("Form16"), [](QDialog& picker) {
        EXPECT_EQ(QStringLiteral("Browse"), AccessibleName(&picker));
        picker.reject();
    });
    launcher::RunFilePicker(*app_, launcher::PickerMode::None, QStringLiteral("Browse"));

    modals_.on(QStringLiteral("Form10"), [this](QDialog& documents) {
        // This handler is set up inside the outer one, before the click that opens Form17, so the
        // nested window is checked and closed before the documents window is rejected.
        modals_.on(QStringLiteral("Form17"), [](QDialog& browser) {
            ExpectAccessibleNames(browser);
            browser.reject();
        });
        QTest::mouseClick(documents.findChild<QPushButton*>(QStringLiteral("BrowseButton")), Qt::LeftButton);
        documents.reject();
    });
    app_->showDocumentsFolderWindow();
    EXPECT_EQ(1, modals_.timesOpened(QStringLiteral("Form17")));
}

TEST_F(AccessibilityTest, LaunchPromptAnnouncesTheShortcutItGuards) {
    // Three hidden files make up the guarded shortcut: calc holds the folder, calc.ex the program
    // path and calc.pas the password. They are added after the launcher has started and are still
    // found when the name is entered.
    prefix_.put(QStringLiteral("c:\\velmos\\calc"), "c:\\\r\n", platform::dosfs::Hidden);
    prefix_.put(QStringLiteral("c:\\velmos\\calc.ex"), "c:\\calc.exe\r\n", platform::dosfs::Hidden);
    prefix_.put(QStringLiteral("c:\\velmos\\calc.pas"), "secret\r\n", platform::dosfs::Hidden);
    modals_.on(QStringLiteral("Form15"), [](QDialog& prompt) {
        ExpectAccessibleNames(prompt);
        auto* label = prompt.findChild<QLabel*>(QStringLiteral("Label1"));
        ASSERT_NE(nullptr, label);
        // The label must contain the name that was typed, so a fixed text such as "Enter password"
        // would fail here.
        EXPECT_EQ(QStringLiteral("Enter password for calc"), AccessibleName(label));
        // The prompt is turned down without a password, as the test is about its names and not
        // about the launch.
        prompt.done(QDialog::Rejected);
    });
    TypeAndEnter(QStringLiteral("calc"));
    EXPECT_EQ(1, modals_.timesOpened(QStringLiteral("Form15")));
}

}  // namespace
