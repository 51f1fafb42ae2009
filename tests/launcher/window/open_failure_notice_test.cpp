/*
 * Checks where the user is told that something could not be opened: on the bar's status line, or
 * in a message box while the Options window is open over the bar. The same failure goes through
 * TellOpenFailure() in both tests, so only the window in front decides.
 */
#include "launcher/window/open_failure_notice.h"

#include "launcher/window/launcher_window.h"
#include "platform/shell/open_failure.h"
#include "tests/support/launcher_fixture.h"

#include <QDialog>
#include <QLabel>

namespace {

using platform::shell::OpenFailure;
using platform::ui::Buttons;
using platform::ui::Icon;

class OpenFailureNoticeTest : public testing_support::LauncherFixture {
protected:
    QString StatusLine() { return window().findChild<QLabel*>(QStringLiteral("StatusLine"))->text(); }
    const OpenFailure failure_{QStringLiteral("c:\\windows"), QStringLiteral("xdg-open"), OpenFailure::Why::NoWayToOpen};
};

TEST_F(OpenFailureNoticeTest, OnTheBarTheStatusLineTellsIt) {
    PrepareInstallDir();
    StartLauncher();
    launcher::TellOpenFailure(*app_, window(), failure_);
    EXPECT_EQ(QStringLiteral("No program opens c:\\windows."), StatusLine());
}

// The Options window has no status line: a message box over it.
TEST_F(OpenFailureNoticeTest, OverTheOptionsWindowAMessageBoxTellsIt) {
    PrepareInstallDir();
    prefix_.put(QStringLiteral("c:\\velmos\\dirname.vlm"), "");
    prefix_.put(QStringLiteral("c:\\velmos\\webname.vlm"), "");
    StartLauncher();
    modals_.showModally();
    modals_.on(QStringLiteral("Form8"), [this](QDialog& options) {
        // Has to be scripted before the call below, which opens the box. The last argument names
        // the window the box belongs to.
        boxes_.expect(QStringLiteral("No program opens c:\\windows."),
                      QStringLiteral("Velmo Strell"), Buttons::Ok, Icon::Exclamation, platform::ui::Answer::Ok,
                      QStringLiteral("Form8"));
        launcher::TellOpenFailure(*app_, window(), failure_);
        // Closes the Options window so that showOptionsWindow() can return.
        options.reject();
    });
    app_->showOptionsWindow();
    // The greeting is still there, so the failure was not told in both places.
    EXPECT_EQ(QStringLiteral("Enter your shortcut or document to begin."), StatusLine());
}

}  // namespace
