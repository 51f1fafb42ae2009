/*
 * Describes the web shortcut window as data, its captions, names and twip geometry, and hands that
 * to FolderWebShortcutWindow, which supplies all the behaviour.
 */
#include "launcher/shortcut_windows/web_shortcut_window.h"

namespace launcher {

namespace {

// Designated initialisers must stay in the order in which the struct declares its fields. The
// object is static, so it outlives each window that is built from it during the program's run.
const FolderWebWindowDesign Design{
    .kind = ShortcutKind::Web,
    .systemName = QStringLiteral("Form23"),
    .caption = QStringLiteral("Web Shortcut"),
    .size = {4710, 1680},
    .nameLabel = {120, 240},
    .nameBox = {1320, 120, 2055, 375},
    .valueLabelText = QStringLiteral("URL address:"),
    .valueLabel = {120, 720},
    .valueBoxName = QStringLiteral("UrlBox"),
    .valueBoxAccessibleName = QStringLiteral("URL address"),
    .valueBox = {1200, 600, 3135, 375},
    .picture = QStringLiteral(":/assets/web.png"),
    .pictureAccessibleName = QStringLiteral("Web picture"),
    .saveButton = {1200, 1200, 975, 375},
    .closeCaption = QStringLiteral("Close"),
    .closeButton = {2400, 1200, 855, 375},
    .helpButton = {3720, 1200, 855, 375},
};

}  // namespace

// Adds nothing to the base but the design; changedName is passed through unchanged.
WebShortcutWindow::WebShortcutWindow(Services& services, HelpOpener& help, OptionsLink& lists,
                                           const std::optional<QString>& changedName, QWidget* parent)
    : FolderWebShortcutWindow(services, help, lists, Design, changedName, parent) {}

}  // namespace launcher
