#pragma once
// The launcher for the properties window tests, with the Options window and the shortcut
// windows it would open stood in for: a selection and current list items the test sets, and
// change windows that record how they were opened and save as the test says.

#include "launcher/app/file_shortcut_presets.h"
#include "launcher/app/options_access.h"
#include "tests/support/launcher_fixture.h"
#include "tests/support/role_fakes.h"

#include <QAction>
#include <QDialog>
#include <QHash>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace testing_support {

class PropertiesFixture : public LauncherFixture {
protected:
    PropertiesFixture() {
        launcher::RoleStandIns standIns;
        standIns.lists = &lists_;
        standIns.changes = &changes_;
        standIns.help = &help_;
        StandIn(standIns);
        help_.state = &app_->state();
        PrepareInstallDir();
        StartLauncher();
    }

    launcher::LauncherApplication& app() { return *app_; }
    FakeOptions& options() { return lists_.fakeOptions; }

    // The Options window and the change windows it would open stood in for.
    FakeOptionsLink lists_;
    RecordingChangeOpeners changes_;
    RecordingHelp help_;

    static QString InInstallDir(const QString& file) { return QStringLiteral("c:\\velmos\\") + file; }
    bool Exists(const QString& file) { return prefix_.fs().exists(InInstallDir(file)); }

    // Makes the script the one that runs each time the window opens from now on.
    void ScriptFor(const QString& form, std::function<void(QDialog&)> script) {
        if (!scripts_.contains(form))
            modals_.on(form, [this, form](QDialog& d) { scripts_[form](d); });
        scripts_[form] = std::move(script);
    }

    // A database file holding the text.
    static QByteArray DatabaseBytes(const QByteArray& text) { return '"' + text + "\"\r\n"; }

private:
    QHash<QString, std::function<void(QDialog&)>> scripts_;
};

template <typename T>
T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(nullptr, child) << name;
    return child;
}

inline void Click(QWidget& window, const char* button) {
    if (auto* b = Child<QPushButton>(window, button))
        QTest::mouseClick(b, Qt::LeftButton);
}

inline void Choose(QWidget& window, const char* menuItem) {
    if (auto* item = Child<QAction>(window, menuItem))
        item->trigger();
}

}  // namespace testing_support
