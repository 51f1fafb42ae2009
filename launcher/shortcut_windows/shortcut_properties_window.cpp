/*
 * Shows the path or address of the shortcut selected in the options window and starts a rename, a
 * delete or a path change on it. The constructor builds the menu and the controls, then
 * ShowSelection fills them once and sets kind_, on which the later actions depend. Rename, Delete
 * and ChangePath close the window as accepted after a successful change, so that outdated values
 * do not stay on display; a cancelled or failed action leaves it open. The Close button ends it as
 * rejected, so a caller can tell the two endings apart.
 */
#include "launcher/shortcut_windows/shortcut_properties_window.h"

#include "common/help/help_anchors.h"
#include "launcher/app/help_opener.h"
#include "launcher/app/options_link.h"
#include "launcher/app/services.h"
#include "launcher/flows/database_flows.h"
#include "launcher/shortcut_windows/change_window_openers.h"
#include "launcher/shortcut_windows/properties_menu_frame.h"
#include "launcher/shortcut_windows/shortcut_rename_window.h"
#include "launcher/stores/shortcut_database.h"
#include "platform/ui/buttons.h"
#include "platform/ui/labels.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/modals.h"
#include "platform/ui/pictures.h"
#include "platform/ui/text_boxes.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

namespace launcher {

using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;
using platform::ui::NameWidget;
using platform::ui::SetTwipsGeometry;

namespace {

// ChangePath compares the menu item's text with this caption to choose a window, so the item must
// get its text from this constant and not from a separate copy of the words.
const QString FolderPathCaption = QStringLiteral("Change folder path");
const QString UrlAddressCaption = QStringLiteral("Change URL address");

// A picture box; a picture that is missing from the resources leaves it empty.
QLabel* AddPicture(QWidget* parent, const QString& resource, const QString& systemName, const QString& purpose) {
    auto* picture = new QLabel(parent);
    NameWidget(picture, systemName, purpose);
    picture->setPixmap(platform::ui::BuiltInPixmap(resource, parent->devicePixelRatioF()));
    // The pixmap is stretched to the label's box, so its own pixel size does not affect the
    // layout.
    picture->setScaledContents(true);
    // Both pictures get this same box; ShowSelection makes visible the one that matches the kind
    // and hides the other.
    SetTwipsGeometry(picture, 120, 480, 495, 495);
    return picture;
}

}  // namespace

QString ShortcutPropertiesWindow::changePathCaption(ShortcutKind kind) {
    return kind == ShortcutKind::Web ? UrlAddressCaption : FolderPathCaption;
}

ShortcutPropertiesWindow::ShortcutPropertiesWindow(Services& services, HelpOpener& help, OptionsLink& lists,
                                                   ChangeWindowOpeners& changes, QWidget* parent)
    : QDialog(parent, platform::ui::FixedDialogFlags), services_(services), help_(help), lists_(lists), changes_(changes) {
    // BuildMenu runs here, as an argument, and sets changePath_; BuildControls then sets the path
    // field and the pictures. ShowSelection uses them all without a null check, so it has to come
    // after both.
    QWidget* client = SetUpFixedMenuWindow(this, QStringLiteral("Form28"), QStringLiteral("Properties of: *"),
                                           BuildMenu(), 5265, 1065);
    setWindowIcon(QIcon(QStringLiteral(":/assets/logo.ico")));
    BuildControls(client);
    ShowSelection();
    platform::ui::MoveTwips(this, 2970, 2775);
}

QMenuBar* ShortcutPropertiesWindow::BuildMenu() {
    auto* menuBar = new QMenuBar(this);
    NameWidget(menuBar, QStringLiteral("MenuBar"), QStringLiteral("Menu"));
    QMenu* options = menuBar->addMenu(QStringLiteral("&Shortcut Options"));
    NameWidget(options, QStringLiteral("ShortcutOptions"), QStringLiteral("Shortcut Options"));

    AddMenuItem(options, QStringLiteral("Rename Shortcut"), QStringLiteral("RenameShortcut"), [this] { Rename(); });
    AddMenuItem(options, QStringLiteral("Delete Shortcut"), QStringLiteral("DeleteShortcut"), [this] { Delete(); });
    // The design caption; opening gives it the kind's caption.
    changePath_ = AddMenuItem(options, QStringLiteral("Change Path"), QStringLiteral("ChangePath"), [this] { ChangePath(); });
    return menuBar;
}

void ShortcutPropertiesWindow::BuildControls(QWidget* client) {
    QLabel* label = platform::ui::AddLabel(client, QStringLiteral("Path:"), QStringLiteral("PathLabel"), {120, 120, 615, 375});
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Editable, as designed, but never read back.
    pathField_ = platform::ui::AddTextBox(client, QStringLiteral("PathField"), QStringLiteral("Shortcut path"), {600, 120, 4455, 330});
    label->setBuddy(pathField_);

    folderPicture_ = AddPicture(client, QStringLiteral(":/assets/folder.png"), QStringLiteral("FolderPicture"),
                                QStringLiteral("Folder shortcut"));
    webPicture_ = AddPicture(client, QStringLiteral(":/assets/web.png"), QStringLiteral("WebPicture"),
                             QStringLiteral("Web shortcut"));

    QPushButton* close = platform::ui::AddButton(client, QStringLiteral("Close"), QStringLiteral("CloseButton"),
                                                 {1800, 600, 1215, 375});
    QPushButton* help = platform::ui::AddButton(client, QStringLiteral("Help"), QStringLiteral("HelpButton"),
                                                {3600, 600, 735, 375});
    // Enter presses Close, so it ends the window without storing text edited in the path field.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { Help(); });
}

void ShortcutPropertiesWindow::ShowSelection() {
    const OptionsSelection& selection = lists_.options().selection();
    setWindowTitle(QStringLiteral("Properties of: ") + selection.SelectedName);
    pathField_->setText(selection.SelectedLocation);
    // Setting the text leaves the cursor at its end, which would scroll a long path to its tail;
    // position 0 shows the beginning.
    pathField_->setCursorPosition(0);
    kind_ = ShortcutKindFrom(selection.SelectedKind);
    changePath_->setText(changePathCaption(kind_));
    folderPicture_->setVisible(kind_ == ShortcutKind::Folder);
    webPicture_->setVisible(kind_ == ShortcutKind::Web);
}

// The name is asked of the list when an action starts, not taken from the SelectedName shown in
// the title. kind_ picks the list, so ShowSelection must have run before.
QString ShortcutPropertiesWindow::CurrentName() {
    OptionsAccess& options = lists_.options();
    return kind_ == ShortcutKind::Web ? options.currentWebShortcut() : options.currentFolderShortcut();
}

void ShortcutPropertiesWindow::Rename() {
    // The old name is read before the rename window opens and is handed over as its starting text.
    ShortcutRenameWindow rename(services_, lists_, kind_, CurrentName(), this);
    if (services_.modals().run(rename) == QDialog::Accepted)
        accept();
}

void ShortcutPropertiesWindow::Delete() {
    // Read once, so that the question and the delete use the same name even if the list's current
    // item changes while the message box is open.
    const QString name = CurrentName();
    if (services_.messageBoxes().show(QStringLiteral("Are you sure you want to delete: (") + name + QStringLiteral(")?"),
                                 QStringLiteral("Delete Shortcut"), Buttons::OkCancel, Icon::None,
                                 this) != Answer::Ok)
        return;
    // NotSaved is the one failure this window reports itself; the three results below it return
    // without a message from here. After any result but Deleted the window stays open.
    switch (DeleteShortcutRecord(services_, lists_, kind_, name)) {
    case DeleteResult::Deleted:
        accept();
        return;
    case DeleteResult::NotSaved:
        ShowDatabaseNotSaved(services_, kind_);
        return;
    case DeleteResult::NotFound:
    case DeleteResult::Unavailable:
    case DeleteResult::Refused:
        return;
    }
}

// The item's caption decides which window opens.
void ShortcutPropertiesWindow::ChangePath() {
    // For a web shortcut the item reads "Change URL address", which differs from the folder
    // caption, so the web window opens. Any other text that is not the folder caption would lead
    // there too.
    const bool saved = changePath_->text() == FolderPathCaption ? changes_.showChangeFolderShortcutWindow()
                                                                : changes_.showChangeWebShortcutWindow();
    if (saved)
        accept();
}

void ShortcutPropertiesWindow::Help() {
    // showHelpViewer takes no argument, so the anchor is put into the shared state, as text,
    // before the call.
    services_.state().HelpPosition = QString::number(help::HelpAnchor::ShortcutProperties);
    help_.showHelpViewer();
}

}  // namespace launcher
