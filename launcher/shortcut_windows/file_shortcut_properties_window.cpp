/*
 * Shows one file shortcut's path and lock, and sends its delete, rename, path and password
 * commands to other windows. The shortcut is taken from the Options window's selection once; after
 * that the window keeps its own name and path and updates them itself after a rename or a path
 * change. Every lock change goes through setLockState, which brings the path box, the password
 * button and the remembered password into line together. Nothing here passes it Unlocked: that
 * state comes from outside, after the unlock prompt.
 */
#include "launcher/shortcut_windows/file_shortcut_properties_window.h"

#include "common/help/help_anchors.h"
#include "launcher/app/help_opener.h"
#include "launcher/app/options_link.h"
#include "launcher/app/services.h"
#include "launcher/passwords/password_store.h"
#include "launcher/passwords/password_window_openers.h"
#include "launcher/settings/settings_files.h"
#include "launcher/shortcut_windows/change_window_openers.h"
#include "launcher/shortcut_windows/file_shortcut_rename_window.h"
#include "launcher/shortcut_windows/properties_menu_frame.h"
#include "launcher/stores/file_shortcut_store.h"
#include "platform/ui/announcements.h"
#include "platform/ui/buttons.h"
#include "platform/ui/labels.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/modals.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace launcher {

using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;
using platform::ui::NameWidget;
using platform::ui::SetTwipsGeometry;

namespace {

const QString LockedPathText = QStringLiteral("Path is locked by a password");
const QString UnlockCaption = QStringLiteral("Unlock Password");
const QString LockCaption = QStringLiteral("Lock Password");

// The client area below the menu bar, laid out on the same grid as the other properties window.
constexpr int ClientWidth = 5265;
// The buttons end at 840 + 375 = 1215 twips, and a margin of 120 makes 1335. The width follows the
// same way from the path box: 720 + 4425 + 120 = 5265.
constexpr int ClientHeight = 1335;

}  // namespace

FileShortcutPropertiesWindow::FileShortcutPropertiesWindow(Services& services, HelpOpener& help, OptionsLink& lists,
                                                           ChangeWindowOpeners& changes,
                                                           PasswordWindowOpeners& passwords, QWidget* parent)
    : QDialog(parent, platform::ui::FixedDialogFlags),
      services_(services),
      help_(help),
      lists_(lists),
      changes_(changes),
      passwords_(passwords) {
    const OptionsSelection& selection = lists_.options().selection();
    // Copied, because the selection is only a reference into the Options window and may change
    // while this window is open.
    name_ = selection.SelectedShortcut;
    targetPath_ = selection.SelectedTargetFile;

    QWidget* client = SetUpFixedMenuWindow(this, QStringLiteral("Form9"), QStringLiteral("Properties of : ") + name_,
                                           BuildMenu(), ClientWidth, ClientHeight);
    setWindowIcon(QIcon(QStringLiteral(":/assets/logo.ico")));
    BuildControls(client);

    EnterInstallDir(services_);
    // Must follow BuildControls, since setLockState writes to the path box and the button. A
    // shortcut with a password file starts out Locked each time the window is opened.
    setLockState(HasPasswordFile(InstallFolderOf(services_), name_) ? LockState::Locked : LockState::NoPassword);
}

QMenuBar* FileShortcutPropertiesWindow::BuildMenu() {
    auto* menuBar = new QMenuBar(this);
    NameWidget(menuBar, QStringLiteral("MenuBar"), QStringLiteral("Menu"));
    QMenu* options = menuBar->addMenu(QStringLiteral("&Shortcut Options"));
    NameWidget(options, QStringLiteral("ShortcutOptions"), QStringLiteral("Shortcut Options"));
    AddMenuItem(options, QStringLiteral("Delete Shortcut"), QStringLiteral("del1"), [this] { Delete(); });
    AddMenuItem(options, QStringLiteral("Rename Shortcut"), QStringLiteral("ren1"), [this] { Rename(); });
    AddMenuItem(options, QStringLiteral("Change File Path"), QStringLiteral("chn1"), [this] { ChangeFilePath(); });
    QMenu* passwords = menuBar->addMenu(QStringLiteral("&Passwords"));
    NameWidget(passwords, QStringLiteral("Passwords"), QStringLiteral("Passwords"));
    AddMenuItem(passwords, QStringLiteral("Password Protection"), QStringLiteral("pass2"), [this] { PasswordProtection(); });
    return menuBar;
}

void FileShortcutPropertiesWindow::BuildControls(QWidget* client) {
    QLabel* label = platform::ui::AddLabel(client, QStringLiteral("Path :"), QStringLiteral("Label1"), {120, 165, 615, 255});
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // One line that scrolls sideways for a long path; nothing reads it back.
    pathBox_ = new QPlainTextEdit(client);
    NameWidget(pathBox_, QStringLiteral("Text6"), QStringLiteral("File shortcut path"));
    pathBox_->setReadOnly(true);
    pathBox_->setTabChangesFocus(true);
    pathBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    pathBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pathBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetTwipsGeometry(pathBox_, 720, 120, 4425, 570);
    label->setBuddy(pathBox_);

    passwordButton_ = platform::ui::AddButton(client, UnlockCaption, QStringLiteral("Command5"), {720, 840, 1575, 375});
    QPushButton* close = platform::ui::AddButton(client, QStringLiteral("Close"), QStringLiteral("Command1"),
                                                 {2760, 840, 1215, 375});
    QPushButton* help = platform::ui::AddButton(client, QStringLiteral("Help"), QStringLiteral("Command7"),
                                                {4410, 840, 735, 375});
    close->setDefault(true);
    connect(passwordButton_, &QPushButton::clicked, this, [this] { PasswordButton(); });
    connect(close, &QPushButton::clicked, this, &FileShortcutPropertiesWindow::reject);
    connect(help, &QPushButton::clicked, this, [this] { Help(); });
}

void FileShortcutPropertiesWindow::ShowPath(const QString& text) {
    pathBox_->setPlainText(text);
    // Scrolls back to the left edge so that the start of a long path is what shows.
    pathBox_->horizontalScrollBar()->setValue(0);
}

void FileShortcutPropertiesWindow::setLockState(LockState lock, const QString& unlockedPassword) {
    lock_ = lock;
    // The password is kept only while Unlocked; locking again forgets it, and one passed with
    // another state is dropped.
    unlockedPassword_ = lock == LockState::Unlocked ? unlockedPassword : QString();
    ShowPath(lock == LockState::Locked ? LockedPathText : targetPath_);
    const QString caption = lock == LockState::Unlocked ? LockCaption : UnlockCaption;
    // Worked out before setText, as it compares the old caption with the new. Only a change under
    // the user's focus is announced; the constructor's call stays silent because the button
    // already reads "Unlock Password".
    const bool told = passwordButton_->text() != caption && passwordButton_->hasFocus();
    passwordButton_->setText(caption);
    passwordButton_->setAccessibleName(caption);
    if (told)
        platform::ui::Announce(passwordButton_, caption);
    passwordButton_->setVisible(lock != LockState::NoPassword);
}

// Escape and the title bar's close button also end in reject, as QDialog does it, so entering the
// install directory happens on those ways out as well as from the Close button and Delete.
void FileShortcutPropertiesWindow::reject() {
    EnterInstallDir(services_);
    QDialog::reject();
}

void FileShortcutPropertiesWindow::PasswordButton() {
    // Locking needs no password. The button is hidden in the NoPassword state, so a click in the
    // other branch means Locked, and the prompt does the unlocking.
    if (lock_ == LockState::Unlocked)
        setLockState(LockState::Locked);
    else
        passwords_.showUnlockPasswordPrompt();
}

// Returns true after telling the user, and the caller must then stop. Both Unlocked and NoPassword
// pass without a message.
bool FileShortcutPropertiesWindow::RefusedWhileLocked() {
    if (lock_ != LockState::Locked)
        return false;
    services_.messageBoxes().show(QStringLiteral("Unlock the password to gain access"), QStringLiteral("Password Protection"),
                             Buttons::Ok, Icon::Exclamation, this);
    return true;
}

// A protected shortcut is deleted only through the delete prompt, whatever the lock; that
// prompt closes this window.
void FileShortcutPropertiesWindow::Delete() {
    EnterInstallDir(services_);
    // Asks for the password file itself rather than lock_, which only holds the state last given
    // to this window.
    if (HasPasswordFile(InstallFolderOf(services_), name_)) {
        passwords_.showDeletePasswordPrompt();
        return;
    }
    if (services_.messageBoxes().show(QStringLiteral("Are you sure you want to delete: (") + name_ + QStringLiteral(")?"),
                                 QStringLiteral("Delete Command"), Buttons::OkCancel, Icon::None, this) != Answer::Ok)
        return;
    RemoveFileShortcut(InstallFolderOf(services_), name_);
    pathBox_->clear();
    // Refreshed after the removal, so that the list is not rebuilt with the shortcut still in it.
    lists_.refreshFileShortcutList();
    reject();
}

void FileShortcutPropertiesWindow::Rename() {
    if (RefusedWhileLocked())
        return;
    // The callback keeps name_ current, since later commands build their file names from it. It
    // captures this window, which outlives the local rename window.
    FileShortcutRenameWindow rename(services_, lists_, name_, [this](const QString& newName) {
        name_ = newName;
        setWindowTitle(QStringLiteral("Path of : ") + newName);
    }, this);
    services_.modals().run(rename);
}

void FileShortcutPropertiesWindow::ChangeFilePath() {
    if (RefusedWhileLocked())
        return;
    FileShortcutPresets presets;
    presets.opener = FileShortcutPresets::Opener::ChangePath;
    presets.name = name_;
    presets.oldPath = targetPath_;
    // Locked has already been refused above, so the state is Unlocked or NoPassword, and Unlocked
    // alone means that a password exists. Without one, unlockedPassword_ is empty.
    presets.passwordProtected = lock_ == LockState::Unlocked;
    presets.unlockedPassword = unlockedPassword_;
    changes_.showFileShortcutWindow(presets);

    EnterInstallDir(services_);
    // The call above reports no outcome, so the path is read again whether or not anything was
    // saved. A file that cannot be read leaves the path empty.
    targetPath_ = ReadOneValueFile(services_.fs(), ShortcutTargetFile(InstallFolderOf(services_), name_)).value_or(QString()).trimmed();
    ShowPath(targetPath_);
}

void FileShortcutPropertiesWindow::PasswordProtection() {
    EnterInstallDir(services_);
    // Not refused while locked: Locked and Unlocked both lead to the settings prompt, and only an
    // unprotected shortcut goes straight to the protection window.
    if (lock_ != LockState::NoPassword)  // the password button is showing
        passwords_.showPasswordSettingsPrompt();
    else
        passwords_.showPasswordProtectionWindow(ProtectionMode::NoPassword, QString());
}

void FileShortcutPropertiesWindow::Help() {
    // The viewer is opened without an argument, so the position is passed through the shared state
    // and has to be set first.
    services_.state().HelpPosition = QString::number(help::HelpAnchor::ShortcutProperties);
    help_.showHelpViewer();
}

}  // namespace launcher
