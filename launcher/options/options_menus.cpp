// The Options window's menu bar with its function keys, the pop-up menus of its lists, and
// what a double-click on each list does.

#include "launcher/app/services.h"
#include "launcher/options/command_descriptions.h"
#include "launcher/options/database_shortcut_commands.h"
#include "launcher/options/document_commands.h"
#include "launcher/options/file_shortcut_commands.h"
#include "launcher/options/list_gestures.h"
#include "launcher/options/options_window.h"
#include "platform/shell/shell.h"
#include "platform/ui/file_list.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/widgets.h"

#include <QAction>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include <functional>

namespace launcher {

namespace {

QMenu* AddMenu(QMenuBar* bar, const QString& caption, const QString& systemName) {
    QMenu* menu = bar->addMenu(caption);
    // The ampersand only marks the access key, so it is dropped from the readable name: "&Display"
    // becomes "Display". remove() changes the string in place, hence the copy.
    platform::ui::NameWidget(menu, systemName, QString(caption).remove(QLatin1Char('&')));
    return menu;
}

// Key_unknown stands for an item without a function key.
QAction* AddItem(QMenu* menu, const QString& caption, const QString& systemName, std::function<void()> action,
                 Qt::Key key = Qt::Key_unknown) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(systemName);
    if (key != Qt::Key_unknown)
        item->setShortcut(QKeySequence(key));
    // With the menu as the context object, the connection ends when the menu is destroyed, and the
    // action with it.
    QObject::connect(item, &QAction::triggered, menu, std::move(action));
    return item;
}

// "Properties of " and the name as it reads: an ampersand in the name marks no key.
QString PropertiesCaption(const QString& name) {
    // A shortcut called R&D gives "Properties of R&&D", which the menu shows as "Properties of
    // R&D".
    return QStringLiteral("Properties of ") + QString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The owner is the menu's parent and deletes it. The menu belongs to no menu bar and appears only
// when ShowPopupMenu is called.
QMenu* PopupMenu(QWidget* owner, const QString& caption, const QString& systemName) {
    auto* menu = new QMenu(caption, owner);
    platform::ui::NameWidget(menu, systemName, caption);
    return menu;
}

}  // namespace

// Fills the bar that BuildControls created and has to run before PlaceClientAreaBelowMenuBar,
// which measures it. The function keys belong to the menu items, so they work with the menus
// closed. Each must be given out once, since Qt triggers neither of two items that share a key.
void OptionsWindow::BuildMenuBar() {
    QMenu* shortcuts = AddMenu(menuBar_, QStringLiteral("&Shortcuts"), QStringLiteral("short"));
    AddItem(shortcuts, QStringLiteral("Add new file shortcut"), QStringLiteral("short3"),
            [this] { roles_.shortcuts.showNewFileShortcutWindow(); }, Qt::Key_F4);
    AddItem(shortcuts, QStringLiteral("Add new folder shortcut"), QStringLiteral("short1"),
            [this] { roles_.shortcuts.showNewFolderShortcutWindow(); }, Qt::Key_F5);
    AddItem(shortcuts, QStringLiteral("Add new web shortcut"), QStringLiteral("short2"),
            [this] { roles_.shortcuts.showNewWebShortcutWindow(); }, Qt::Key_F6);

    QMenu* display = AddMenu(menuBar_, QStringLiteral("&Display"), QStringLiteral("dis1"));
    AddItem(display, QStringLiteral("Change display of Velmo Strell window"), QStringLiteral("dis2"),
            [this] { roles_.shortcuts.showDisplayProperties(); }, Qt::Key_F9);

    // DocsFolder is read when the item is chosen, not when the menu is built, so a later change of
    // the folder counts.
    QMenu* documents = AddMenu(menuBar_, QStringLiteral("&Documents"), QStringLiteral("doc"));
    // A start that fails is not reported.
    AddItem(documents, QStringLiteral("Open your documents folder"), QStringLiteral("doc2"),
            [this] { services_.shell().startProgram(QStringLiteral("c:\\windows\\explorer.exe ") + services_.state().DocsFolder); },
            Qt::Key_F11);
    AddItem(documents, QStringLiteral("Change your documents folder"), QStringLiteral("doc3"),
            [this] { roles_.info.showDocumentsFolderWindow(); }, Qt::Key_F12);

    QMenu* help = AddMenu(menuBar_, QStringLiteral("&Help"), QStringLiteral("help"));
    AddItem(help, QStringLiteral("Velmo Menu Help Guide"), QStringLiteral("help2"), [this] {
        // Has to be in the state before the viewer is shown, or the position left by the Help
        // button would still stand.
        services_.state().HelpPosition = QStringLiteral("0");
        roles_.help.showHelpViewer();
    }, Qt::Key_F7);
    AddItem(help, QStringLiteral("Obtaining techinal support"), QStringLiteral("help1"),
            [this] { roles_.info.showAboutWindow(); }, Qt::Key_F8);
}

// Needs the lists from BuildControls. In the files and folders menus the Properties item must stay
// first, because the functions that open them write the caption into actions().first(); the
// asterisk only holds the place until then.
void OptionsWindow::BuildPopupMenus() {
    filesMenu_ = PopupMenu(this, QStringLiteral("Files"), QStringLiteral("files"));
    AddItem(filesMenu_, QStringLiteral("&Properties of *"), QStringLiteral("prop"),
            [this] { ShowFileShortcutProperties(roles_, *this, currentFileShortcut()); });
    AddItem(filesMenu_, QStringLiteral("&Delete Shortcut"), QStringLiteral("del"), [this] { DeleteFileShortcut(roles_, *this); });
    filesMenu_->addSeparator();
    // The commands get the window itself and look up the choice when the item is triggered, so
    // nothing about the entry is stored in the menu.
    AddItem(filesMenu_, QStringLiteral("&Execute Shortcut"), QStringLiteral("exec"), [this] { ExecuteFileShortcut(roles_, *this); });

    // Serves the folder list and the web list alike. Its items do not say which list opened it;
    // the commands learn the kind from the selection state, which must therefore be right before
    // the menu opens.
    foldersMenu_ = PopupMenu(this, QStringLiteral("Folders"), QStringLiteral("folders"));
    AddItem(foldersMenu_, QStringLiteral("&Properties of *"), QStringLiteral("prop2"),
            [this] { ShowDatabaseShortcutPropertiesFromPopup(roles_, *this); });
    AddItem(foldersMenu_, QStringLiteral("&Delete Shortcut"), QStringLiteral("del2"),
            [this] { DeleteDatabaseShortcut(roles_, *this); });
    foldersMenu_->addSeparator();
    AddItem(foldersMenu_, QStringLiteral("&Execute Shortcut"), QStringLiteral("exec2"),
            [this] { ExecuteDatabaseShortcut(roles_, *this); });

    // Choices in the documents list are not recorded in the selection state, so both items ask the
    // list for its current entry when they are triggered.
    documentsMenu_ = PopupMenu(this, QStringLiteral("Documents"), QStringLiteral("docs"));
    AddItem(documentsMenu_, QStringLiteral("Add to file shortcuts"), QStringLiteral("docs2"),
            [this] { AddDocumentToFileShortcuts(roles_, CurrentDocumentPath()); });
    documentsMenu_->addSeparator();
    AddItem(documentsMenu_, QStringLiteral("&Open Document"), QStringLiteral("exec3"),
            [this] { OpenDocument(roles_, *this, CurrentListEntry(documents_)); });

    using platform::ui::OpenedBy;
    // Each trigger makes itself a child of its list, which deletes it, so no pointer is kept here.
    new ListPopupTrigger(fileShortcuts_, [this](const QPoint& where, OpenedBy by) { OpenFilesPopup(where, by); });
    new ListPopupTrigger(folderShortcuts_,
                         [this](const QPoint& where, OpenedBy by) { OpenFoldersPopup(folderShortcuts_, where, by); });
    new ListPopupTrigger(webShortcuts_,
                         [this](const QPoint& where, OpenedBy by) { OpenFoldersPopup(webShortcuts_, where, by); });
    // There is no caption to fill in and no choice to record, so the menu is shown directly.
    new ListPopupTrigger(documents_, [this](const QPoint& where, OpenedBy by) {
        platform::ui::ShowPopupMenu(*documentsMenu_, where, by);
    });
}

void OptionsWindow::OpenFilesPopup(const QPoint& where, platform::ui::OpenedBy by) {
    // ChooseCurrentItem sends no signal for an item that was already selected, and the state may
    // meanwhile hold a choice from another list. The entry is therefore recorded again, before the
    // caption is taken from it.
    if (by == platform::ui::OpenedBy::Keyboard)
        RecordKeyboardChoice(fileShortcuts_);
    filesMenu_->actions().first()->setText(PropertiesCaption(selection_.SelectedShortcut));
    platform::ui::ShowPopupMenu(*filesMenu_, where, by);
}

// The list is passed in because two lists share this menu.
void OptionsWindow::OpenFoldersPopup(QListWidget* list, const QPoint& where, platform::ui::OpenedBy by) {
    if (by == platform::ui::OpenedBy::Keyboard)
        RecordKeyboardChoice(list);
    // The caption comes from the list and not from SelectedShortcut, which for these kinds has
    // "dir " or "web " in front of the name.
    foldersMenu_->actions().first()->setText(PropertiesCaption(CurrentListEntry(list)));
    platform::ui::ShowPopupMenu(*foldersMenu_, where, by);
}

// Ties one action to both the double-click and Enter on each list, so that mouse and keyboard
// cannot drift apart.
void OptionsWindow::ConnectListActions() {
    const auto describe = [this](const QString& command) {
        // A command without a description opens no message box.
        if (const auto description = CommandDescription(command))
            services_.messageBoxes().show(*description, CommandDescriptionTitle, platform::ui::Buttons::Ok,
                                     platform::ui::Icon::Information, this);
    };
    const auto folderProperties = [this](const QString& name) {
        ShowDatabaseShortcutProperties(roles_, *this, ShortcutKind::Folder, name);
    };
    const auto webProperties = [this](const QString& name) {
        ShowDatabaseShortcutProperties(roles_, *this, ShortcutKind::Web, name);
    };
    // Gets the text of the entry, whereas "Add to file shortcuts" in the pop-up menu works with
    // the full path.
    const auto openDocument = [this](const QString& entry) { OpenDocument(roles_, *this, entry); };

    // Naming the std::function type lets lambdas of different types stand in one array.
    const std::pair<QListWidget*, std::function<void(const QString&)>> actions[] = {
        {commands_, describe}, {folderShortcuts_, folderProperties}, {webShortcuts_, webProperties},
        {documents_, openDocument}};
    for (const auto& [list, action] : actions) {
        // The array is gone when this function returns, so the lambda needs a copy of its own; the
        // init-capture makes one from the structured binding.
        connect(list, &QListWidget::itemDoubleClicked, this, [action = action](QListWidgetItem* item) { action(item->text()); });
        // Keeps its own copy of the action and, like the pop-up triggers, is deleted by its list.
        new EnterActivates(list, action);
    }
    // The file list itself takes Enter as a double-click.
    connect(fileShortcuts_, &platform::ui::FileList::fileDoubleClicked, this,
            [this](const QString& name) { ShowFileShortcutPropertiesOrSolveError(roles_, *this, name); });
}

}  // namespace launcher
