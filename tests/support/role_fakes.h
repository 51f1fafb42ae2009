#pragma once
// Small stand-ins for the roles of the launcher's application object: each records what the
// windows asked of it. A test hands the ones it needs to the real application.

#include "launcher/app/help_opener.h"
#include "launcher/app/launcher_state.h"
#include "launcher/app/options_link.h"
#include "launcher/app/shortcut_openers.h"
#include "launcher/passwords/properties_link.h"
#include "launcher/shortcut_windows/change_window_openers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace testing_support {

// The Options window's selection state and current items, without the window.
class FakeOptions : public launcher::OptionsAccess {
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

// The Options window stood in for: its state, and counts of the refreshes asked of it.
class FakeOptionsLink : public launcher::OptionsLink {
public:
    launcher::OptionsAccess& options() override { return fakeOptions; }
    void reloadShortcutLists() override { ++reloads; }
    void refreshFileShortcutList() override { ++refreshes; }

    FakeOptions fakeOptions;
    int reloads = 0;
    int refreshes = 0;
};

// The help viewer stood in for: the help position at each opening.
class RecordingHelp : public launcher::HelpOpener {
public:
    void showHelpViewer() override { positions.append(state ? state->HelpPosition : QString()); }

    const launcher::LauncherState* state = nullptr;  // set once the application exists
    QStringList positions;
};

// The file shortcut properties window stood in for: the name it would give, and what the
// password windows tell it.
class FakePropertiesLink : public launcher::PropertiesLink {
public:
    QString passwordShortcutName() override { return shortcut; }
    void setPropertiesLockState(launcher::LockState lock, const QString& password) override {
        locks.append({lock, password});
    }
    void closeFileShortcutProperties() override { ++closed; }

    QString shortcut;
    QList<std::pair<launcher::LockState, QString>> locks;
    int closed = 0;
};

// The change windows the properties windows open, stood in for.
class RecordingChangeOpeners : public launcher::ChangeWindowOpeners {
public:
    bool showChangeFolderShortcutWindow() override { return Change(QStringLiteral("Form22")); }
    bool showChangeWebShortcutWindow() override { return Change(QStringLiteral("Form23")); }
    void showFileShortcutWindow(const launcher::FileShortcutPresets& presets) override {
        fileShortcutWindows.append(presets);
        if (onFileShortcutWindow)
            onFileShortcutWindow(presets);
    }

    QStringList changeWindows;
    bool changeSaves = false;
    QList<launcher::FileShortcutPresets> fileShortcutWindows;
    std::function<void(const launcher::FileShortcutPresets&)> onFileShortcutWindow;

private:
    bool Change(const QString& form) {
        changeWindows.append(form);
        return changeSaves;
    }
};

}  // namespace testing_support
