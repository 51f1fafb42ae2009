/*
 * Sets up a folder browser that takes the state's ProgramRoot as its root, has no close box and
 * moves to a fixed place given in twips.
 */
#include "launcher/shortcut_windows/shortcut_folder_browser.h"

#include "launcher/app/services.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

namespace launcher {

ShortcutFolderBrowser::ShortcutFolderBrowser(Services& services, QWidget* parent)
    : FolderBrowserWindow(services, services.state().ProgramRoot, QStringLiteral("Form24"),
                          platform::ui::FixedDialogWithoutCloseBoxFlags, parent) {
    platform::ui::MoveTwips(this, ScreenPosition.x(), ScreenPosition.y());
}

}  // namespace launcher
