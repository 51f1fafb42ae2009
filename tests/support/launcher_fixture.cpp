#include "tests/support/launcher_fixture.h"

#include "launcher/window/command_box.h"
#include "launcher/window/launcher_window.h"

#include <QApplication>
#include <QTest>

namespace testing_support {

LauncherFixture::LauncherFixture() { StandIn({}); }

// The old application is destroyed only after the new one is built, and anything set in its state
// goes with it, so state is to be set after this call.
void LauncherFixture::StandIn(const launcher::RoleStandIns& standIns) {
    app_ = std::make_unique<launcher::LauncherApplication>(
        launcher::PlatformServices{prefix_.fs(), shell_, boxes_, modals_}, standIns);
    // Ending the program just sets a flag, so the test process lives on to check it.
    app_->setEndProgram([this] { ended_ = true; });
}

LauncherFixture::~LauncherFixture() = default;

void LauncherFixture::PrepareInstallDir(const QString& installDir) {
    prefix_.makeFolders(installDir);
    prefix_.makeFolders(platform::dosfs::JoinPath(installDir, QStringLiteral("vmx")));
    prefix_.put(platform::dosfs::JoinPath(installDir, QStringLiteral("first.vlm")), "Not first time\r\n");
    prefix_.put(platform::dosfs::JoinPath(installDir, QStringLiteral("docs.vlm")), "c:\\my documents\r\n");
}

void LauncherFixture::StartLauncher(const QString& launcherFolder) {
    prefix_.makeFolders(launcherFolder);
    app_->start(launcherFolder);
    QApplication::processEvents();
}

launcher::LauncherWindow& LauncherFixture::window() { return app_->window(); }
launcher::CommandBox& LauncherFixture::box() { return *window().commandBox(); }

void LauncherFixture::Type(const QString& text) {
    for (QChar c : text) {
        if (c == QLatin1Char(' '))
            QTest::keyClick(&box(), Qt::Key_Space, Qt::NoModifier);
        else
            QTest::keyClicks(&box(), QString(c));
        QApplication::processEvents();
    }
}

void LauncherFixture::PressEnter() { PressKey(Qt::Key_Return); }

void LauncherFixture::ExpectNotAShortcut(int times) {
    for (int i = 0; i < times; ++i)
        boxes_.expect(QStringLiteral("This is not a Velmo Strell shortcut or there is an error in your path"),
                      QStringLiteral("Velmo Strell"), platform::ui::Buttons::Ok, platform::ui::Icon::Exclamation);
}

void LauncherFixture::PressKey(Qt::Key key) {
    QTest::keyClick(&box(), key);
    QApplication::processEvents();
}

}  // namespace testing_support
