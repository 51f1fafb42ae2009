// Every window as a screen reader meets it: opened the way the launcher opens it, each window
// is announced by its current caption, each text label by its text, and every other control
// by a name that says what it is for. New windows join the table.

#include "tests/support/accessibility.h"
#include "tests/support/launcher_fixture.h"

#include "launcher/window/launcher_window.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using testing_support::AccessibleName;
using testing_support::ExpectAccessibleNames;

class AccessibilityTest : public testing_support::LauncherFixture {
protected:
    void SetUp() override {
        PrepareInstallDir();
        prefix_.put(QStringLiteral("c:\\velmos\\dirname.vlm"), "\"\"\r\n");
        prefix_.put(QStringLiteral("c:\\velmos\\webname.vlm"), "\"\"\r\n");
        StartLauncher();
    }

    // Opens the window, checks it while it is shown and closes it.
    void ExpectWindowAccessible(const QString& objectName, const std::function<void()>& open) {
        const int before = modals_.timesOpened(objectName);
        modals_.on(objectName, [](QDialog& window) {
            ExpectAccessibleNames(window);
            window.done(QDialog::Rejected);
        });
        open();
        EXPECT_EQ(before + 1, modals_.timesOpened(objectName)) << objectName.toStdString();
    }
};

TEST_F(AccessibilityTest, LauncherWindowIsAnnouncedByItsCaption) {
    ExpectAccessibleNames(window());
    EXPECT_EQ(QStringLiteral("Velmo Strell"), AccessibleName(&window()));
}

TEST_F(AccessibilityTest, EveryModalWindowFollowsTheNamingRules) {
    const struct { const char* name; std::function<void()> open; } windows[] = {
        {"Form18", [this] { app_->showWelcomeWindow(); }},
        {"Form10", [this] { app_->showDocumentsFolderWindow(); }},
        {"HelpViewer", [this] { app_->showHelpViewer(); }},
        {"Form11", [this] { app_->showAboutWindow(); }},
        {"Form16", [this] { app_->showFilePicker(QStringLiteral("Browse")); }},
        {"Form6", [this] { app_->showDeletePasswordPrompt(); }},
        {"Form3", [this] { app_->showUnlockPasswordPrompt(); }},
        {"Form2", [this] { app_->showPasswordSettingsPrompt(); }},
        {"Form14", [this] { app_->showPasswordProtectionWindow(launcher::ProtectionMode::NoPassword, QString()); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        ExpectWindowAccessible(QString::fromLatin1(w.name), w.open);
    }
}

// Names follow the caption a requester gives, not a name fixed when the window was built.
TEST_F(AccessibilityTest, WindowsAreAnnouncedByTheCaptionTheyShow) {
    modals_.on(QStringLiteral("Form16"), [](QDialog& picker) {
        EXPECT_EQ(QStringLiteral("Browse"), AccessibleName(&picker));
        picker.reject();
    });
    app_->showFilePicker(QStringLiteral("Browse"));

    modals_.on(QStringLiteral("Form10"), [this](QDialog& documents) {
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
    prefix_.put(QStringLiteral("c:\\velmos\\calc"), "c:\\\r\n", platform::dosfs::Hidden);
    prefix_.put(QStringLiteral("c:\\velmos\\calc.ex"), "c:\\calc.exe\r\n", platform::dosfs::Hidden);
    prefix_.put(QStringLiteral("c:\\velmos\\calc.pas"), "secret\r\n", platform::dosfs::Hidden);
    modals_.on(QStringLiteral("Form15"), [](QDialog& prompt) {
        ExpectAccessibleNames(prompt);
        auto* label = prompt.findChild<QLabel*>(QStringLiteral("Label1"));
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(QStringLiteral("Enter password for calc"), AccessibleName(label));
        prompt.done(QDialog::Rejected);
    });
    TypeAndEnter(QStringLiteral("calc"));
    EXPECT_EQ(1, modals_.timesOpened(QStringLiteral("Form15")));
}

}  // namespace
