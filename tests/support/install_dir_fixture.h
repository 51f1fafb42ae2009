#pragma once
// The launcher on the test platform with its install directory c:\velmos in place (the vmx
// probe folder included), without starting the command bar. Reloads of the Options window's
// lists are counted instead of opening it.

#include "launcher/stores/install_folder.h"
#include "launcher/stores/shortcut_kind.h"
#include "tests/support/launcher_fixture.h"
#include "tests/support/role_fakes.h"

namespace stores_test {

class StoreFixture : public testing_support::LauncherFixture {
protected:
    StoreFixture();

    launcher::Services& app() { return *app_; }
    launcher::InstallFolder at() { return launcher::InstallFolderOf(*app_); }
    testing_support::FakeOptionsLink& counting() { return lists_; }

    static QString DbPath(launcher::ShortcutKind kind);
    void PutDatabase(launcher::ShortcutKind kind, const QByteArray& bytes);
    QByteArray DatabaseBytes(launcher::ShortcutKind kind) const;

    // Expects one message box.
    void ExpectBox(const QString& text, const QString& title, platform::ui::Buttons buttons,
                   platform::ui::Icon icon, platform::ui::Answer answer = platform::ui::Answer::Ok) {
        boxes_.expect(text, title, buttons, icon, answer);
    }

    const QString InstallDir = QStringLiteral("c:\\velmos");
    testing_support::FakeOptionsLink lists_;
};

}  // namespace stores_test
