#include "launcher/window/launcher_application.h"

#include "launcher/window/launcher_window.h"
#include "launcher/window/startup.h"

#include <QCoreApplication>

namespace launcher {

LauncherApplication::LauncherApplication(PlatformServices services)
    : services_(services), end_([] { QCoreApplication::exit(0); }) {}

LauncherApplication::~LauncherApplication() = default;

void LauncherApplication::Start(const QString& launcherFolder) {
    window_ = std::make_unique<LauncherWindow>(*this);
    RunStartUp(*this, *window_, launcherFolder);
}

QWidget* LauncherApplication::launcherWindow() { return window_.get(); }

// Windows that arrive with later work open nothing yet.
void LauncherApplication::showWelcomeWindow() {}
void LauncherApplication::showDocumentsFolderWindow() {}
void LauncherApplication::showHelpViewer() {}
void LauncherApplication::showAboutWindow() {}
void LauncherApplication::showNewFileShortcutWindow() {}
void LauncherApplication::showDisplayProperties() {}
void LauncherApplication::showNewFolderShortcutWindow() {}
void LauncherApplication::showNewWebShortcutWindow() {}
void LauncherApplication::showOptionsWindow() {}
void LauncherApplication::showFilePicker(const QString&) {}
void LauncherApplication::reloadShortcutLists() {}
void LauncherApplication::refreshFileShortcutList() {}

void LauncherApplication::endProgram() {
    if (ended_)
        return;
    ended_ = true;
    if (window_)
        window_->hide();
    end_();
}

}  // namespace launcher
