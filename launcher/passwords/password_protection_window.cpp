#include "launcher/passwords/password_protection_window.h"

#include "launcher/app/help_opener.h"
#include "launcher/app/services.h"
#include "launcher/passwords/password_store.h"
#include "platform/ui/announcements.h"
#include "platform/ui/buttons.h"
#include "platform/ui/labels.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/text_boxes.h"
#include "platform/ui/widgets.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace launcher {

using platform::ui::Buttons;
using platform::ui::Icon;

namespace {

// Serves as the window caption and as the title of each message box shown here.
const QString kTitle = QStringLiteral("Password Protection");
constexpr auto kHelpPosition = "3469";


}  // namespace

PasswordProtectionWindow::PasswordProtectionWindow(Services& services, HelpOpener& help,
                                                   PropertiesLink& properties, const QString& shortcutName,
                                                   QWidget* parent)
    : QDialog(parent, platform::ui::FixedDialogWithoutCloseBoxFlags),
      services_(services),
      help_(help),
      properties_(properties),
      shortcutName_(shortcutName) {
    platform::ui::SetUpFixedWindow(this, QStringLiteral("Form14"), kTitle, 4335, 1575);

    passwordLabel_ = platform::ui::AddLabel(this, QStringLiteral("Password :"), QStringLiteral("Label1"), {120, 180, 975, 255});
    passwordBox_ = platform::ui::AddTextBox(this, QStringLiteral("Text1"), QStringLiteral("Password"), {1200, 120, 3015, 315});
    platform::ui::MaskInput(passwordBox_);
    passwordLabel_->setBuddy(passwordBox_);

    modeButton_ = platform::ui::AddButton(this, QStringLiteral("Password Protected"), QStringLiteral("ModeButton"), {120, 600, 1935, 375});
    saveButton_ = platform::ui::AddButton(this, QStringLiteral("Save and Exit"), QStringLiteral("SaveButton"), {2280, 600, 1935, 375});
    cancelButton_ = platform::ui::AddButton(this, QStringLiteral("Cancel"), QStringLiteral("CancelButton"), {2280, 1080, 930, 375});
    helpButton_ = platform::ui::AddButton(this, QStringLiteral("Help"), QStringLiteral("HelpButton"), {3285, 1080, 930, 375});

    connect(modeButton_, &QPushButton::clicked, this, &PasswordProtectionWindow::SwitchMode);
    connect(saveButton_, &QPushButton::clicked, this, &PasswordProtectionWindow::SaveAndExit);
    connect(cancelButton_, &QPushButton::clicked, this, &PasswordProtectionWindow::Cancel);
    connect(helpButton_, &QPushButton::clicked, this, &PasswordProtectionWindow::Help);

    setMode(ProtectionMode::PasswordProtected);
    passwordBox_->setFocus();
}

void PasswordProtectionWindow::setMode(ProtectionMode mode) {
    mode_ = mode;
    const bool protectedMode = mode == ProtectionMode::PasswordProtected;
    const QString caption = protectedMode ? QStringLiteral("Password Protected") : QStringLiteral("No Password");
    const bool told = modeButton_->text() != caption && modeButton_->hasFocus();
    modeButton_->setText(caption);
    modeButton_->setAccessibleName(caption);
    if (told)
        platform::ui::Announce(modeButton_, caption);
    // The box keeps its text while disabled.
    passwordLabel_->setEnabled(protectedMode);
    passwordBox_->setEnabled(protectedMode);
}

// Works in either mode, as a disabled QLineEdit still takes text set from code.
void PasswordProtectionWindow::setPassword(const QString& password) { passwordBox_->setText(password); }

void PasswordProtectionWindow::closeEvent(QCloseEvent* event) {
    if (finishing_)
        event->accept();
    else
        event->ignore();
}

// Touches nothing but the window: switching to No Password and back leaves the password file and
// the typed text as they were.
void PasswordProtectionWindow::SwitchMode() {
    setMode(mode_ == ProtectionMode::PasswordProtected ? ProtectionMode::NoPassword
                                                       : ProtectionMode::PasswordProtected);
}

void PasswordProtectionWindow::SaveAndExit() {
    // Normalised before the mode is looked at, but used only when saving. StorePassword normalises
    // again, which changes nothing on text already lower-cased and trimmed.
    const QString password = NormalizePassword(passwordBox_->text());
    if (mode_ == ProtectionMode::PasswordProtected)
        SavePassword(password);
    else
        RemovePassword();
}

void PasswordProtectionWindow::SavePassword(const QString& password) {
    // Tested after trimming, so a box holding only spaces counts as empty. The window stays open
    // and the file is untouched.
    if (password.isEmpty()) {
        services_.messageBoxes().show(QStringLiteral("No password name has been given"), kTitle, Buttons::Ok,
                                 Icon::Exclamation, this);
        return;
    }
    if (!StorePassword(InstallFolderOf(services_), shortcutName_, password)) {
        services_.messageBoxes().show(QStringLiteral("The password could not be saved"), kTitle, Buttons::Ok,
                                 Icon::Exclamation, this);
        return;
    }
    // The properties window is locked without a password, even if it was unlocked before, so the
    // new password has to be typed to unlock it. This must follow the successful write, or the
    // window would show a lock that the file doesn't back.
    properties_.setPropertiesLockState(LockState::Locked, QString());
    Finish(QDialog::Accepted);
}

// A shortcut that has no password file also ends in success, because RemovePasswordFile returns
// true when nothing is left at that path.
void PasswordProtectionWindow::RemovePassword() {
    if (!RemovePasswordFile(InstallFolderOf(services_), shortcutName_)) {
        services_.messageBoxes().show(QStringLiteral("The password could not be removed"), kTitle, Buttons::Ok,
                                 Icon::Exclamation, this);
        return;
    }
    passwordBox_->clear();
    properties_.setPropertiesLockState(LockState::NoPassword, QString());
    Finish(QDialog::Accepted);
}

// Leaves both the password file and the properties window's lock as they are.
void PasswordProtectionWindow::Cancel() { Finish(QDialog::Rejected); }

void PasswordProtectionWindow::Help() {
    // The position goes into the shared state before the viewer is asked to show. This window
    // stays open.
    services_.state().HelpPosition = QString::fromLatin1(kHelpPosition);
    help_.showHelpViewer();
}

// Sole route to done: finishing_ is set first so that closeEvent lets the window go.
void PasswordProtectionWindow::Finish(int result) {
    finishing_ = true;
    done(result);
}

}  // namespace launcher
