#pragma once
// The launcher on the test platform with its install directory c:\velmos in place (the vmx
// probe folder included), without starting the command bar. Reloads of the Options window's
// lists are counted instead of opening it.

#include "launcher/stores/shortcut_kind.h"
#include "tests/support/launcher_fixture.h"

namespace stores_test {

class CountingApplication : public launcher::LauncherApplication {
public:
    using LauncherApplication::LauncherApplication;
    void reloadShortcutLists() override { ++reloads; }
    void refreshFileShortcutList() override { ++refreshes; }
    int reloads = 0;
    int refreshes = 0;
};

class StoreFixture : public testing_support::LauncherFixture {
protected:
    StoreFixture();

    launcher::Application& app() { return *app_; }
    CountingApplication& counting() { return static_cast<CountingApplication&>(*app_); }

    static QString dbPath(launcher::ShortcutKind kind);
    void putDatabase(launcher::ShortcutKind kind, const QByteArray& bytes);
    QByteArray databaseBytes(launcher::ShortcutKind kind) const;

    // Expects one message box.
    void expectBox(const QString& text, const QString& title, platform::ui::Buttons buttons,
                   platform::ui::Icon icon, platform::ui::Answer answer = platform::ui::Answer::Ok) {
        boxes_.expect(text, title, buttons, icon, answer);
    }

    const QString InstallDir = QStringLiteral("c:\\velmos");
};

}  // namespace stores_test
