#include "launcher/shortcut_windows/shortcut_folder_browser.h"

#include "launcher/app/application.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

namespace launcher {

ShortcutFolderBrowser::ShortcutFolderBrowser(Application& app, QWidget* parent)
    : FolderBrowserWindow(app, app.state().ProgramRoot, QStringLiteral("Form24"),
                          platform::ui::FixedDialogWithoutCloseBoxFlags, parent) {
    platform::ui::MoveTwips(this, ScreenPosition.x(), ScreenPosition.y());
}

}  // namespace launcher
