#pragma once
// The launcher for the properties window tests, with the Options window and the shortcut
// windows it would open stood in for: a selection and current list items the test sets, and
// change windows that record how they were opened and save as the test says.

#include "launcher/app/file_shortcut_presets.h"
#include "launcher/app/options_access.h"
#include "tests/support/launcher_fixture.h"
#include "tests/support/widget_actions.h"

#include <QAction>
#include <QDialog>
#include <QHash>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace testing_support {

class TestOptions : public launcher::OptionsAccess {
public:
    launcher::OptionsSelection& selection() override { return selection_; }
    QString currentFileShortcut() override { return currentFile; }
    QString currentFolderShortcut() override { return currentFolder; }
    QString currentWebShortcut() override { return currentWeb; }
    QWidget* widget() override { return nullptr; }

    QString currentFile;
    QString currentFolder;
    QString currentWeb;

private:
    launcher::OptionsSelection selection_;
};

class PropertiesTestApp : public launcher::LauncherApplication {
public:
    using LauncherApplication::LauncherApplication;

    launcher::OptionsAccess& options() override { return testOptions; }
    bool showChangeFolderShortcutWindow() override { return Change(QStringLiteral("Form22")); }
    bool showChangeWebShortcutWindow() override { return Change(QStringLiteral("Form23")); }
    void showFileShortcutWindow(const launcher::FileShortcutPresets& presets) override {
        fileShortcutWindows.append(presets);
        if (onFileShortcutWindow)
            onFileShortcutWindow(presets);
    }
    void reloadShortcutLists() override { ++listsReloaded; }
    void refreshFileShortcutList() override { ++fileListRefreshed; }
    void showHelpViewer() override { helpPositions.append(state().HelpPosition); }

    TestOptions testOptions;
    QStringList changeWindows;
    bool changeSaves = false;
    QList<launcher::FileShortcutPresets> fileShortcutWindows;
    std::function<void(const launcher::FileShortcutPresets&)> onFileShortcutWindow;
    int listsReloaded = 0;
    int fileListRefreshed = 0;
    QStringList helpPositions;

private:
    bool Change(const QString& form) {
        changeWindows.append(form);
        return changeSaves;
    }
};

class PropertiesFixture : public LauncherFixture {
protected:
    PropertiesFixture() {
        auto app = std::make_unique<PropertiesTestApp>(launcher::PlatformServices{prefix_.fs(), shell_, boxes_, modals_});
        app->setEndProgram([this] { ended_ = true; });
        app_ = std::move(app);
        PrepareInstallDir();
        StartLauncher();
    }

    PropertiesTestApp& app() { return static_cast<PropertiesTestApp&>(*app_); }
    TestOptions& options() { return app().testOptions; }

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

inline void Choose(QWidget& window, const char* menuItem) {
    if (auto* item = Control<QAction>(window, menuItem))
        item->trigger();
}

}  // namespace testing_support
