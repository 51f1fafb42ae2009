/*
 * Builds the frame of a fixed-size dialog, a menu bar above an empty client area measured in
 * twips, and fills menus with items that run a callback. The caller finishes its menu bar first,
 * passes it in, then places its controls in the client area it gets back.
 */
#include "launcher/shortcut_windows/properties_menu_frame.h"

#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace launcher {

QWidget* SetUpFixedMenuWindow(QDialog* window, const QString& systemName, const QString& caption,
                              QMenuBar* menuBar, int clientWidthTwips, int clientHeightTwips) {
    platform::ui::NameWidget(window, systemName);
    window->setWindowTitle(caption);

    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(platform::ui::TwipsToPixels(clientWidthTwips), platform::ui::TwipsToPixels(clientHeightTwips));

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(client);
    // Ties the window to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return client;
}

QAction* AddMenuItem(QMenu* menu, const QString& caption, const QString& systemName,
                     std::function<void()> command) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(systemName);
    // The menu is the connection's context, so the command cannot run once the menu is destroyed.
    QObject::connect(item, &QAction::triggered, menu, [command = std::move(command)] { command(); });
    return item;
}

}  // namespace launcher
