#include "launcher/passwords/password_prompt.h"

#include "launcher/app/services.h"
#include "launcher/passwords/password_store.h"
#include "platform/ui/labels.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/return_key.h"
#include "platform/ui/text_boxes.h"
#include "platform/ui/widgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace launcher {

using platform::ui::Buttons;
using platform::ui::Icon;

PasswordPrompt::PasswordPrompt(Services& services, const QString& systemName, const QString& caption,
                               const QString& incorrectTitle, const QString& shortcutName,
                               QWidget* parent)
    : QDialog(parent, platform::ui::FixedDialogWithoutCloseBoxFlags),
      services_(services),
      incorrectTitle_(incorrectTitle),
      shortcutName_(shortcutName) {
    platform::ui::SetUpFixedWindow(this, systemName, caption, 2970, 1005);

    label_ = platform::ui::AddLabel(this, QStringLiteral("Enter password for ") + shortcutName_, QStringLiteral("Label1"),
                                    {120, 120, 2415, 255});
    passwordBox_ = platform::ui::AddTextBox(this, QStringLiteral("Text1"), QStringLiteral("Password"), {240, 480, 2415, 375});
    platform::ui::MaskInput(passwordBox_);
    passwordBox_->setFocus();
}

void PasswordPrompt::keyPressEvent(QKeyEvent* event) {
    if (platform::ui::IsReturnKey(*event)) {
        if (!event->isAutoRepeat())
            Enter();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void PasswordPrompt::closeEvent(QCloseEvent* event) {
    if (finishing_)
        event->accept();
    else
        event->ignore();
}

void PasswordPrompt::Enter() {
    // Once Finish has run, a further Enter must not check again or repeat the subclass step.
    if (finishing_)
        return;
    // The check and the subclass get the same text: " Secret " becomes "secret" for both.
    const QString typed = NormalizePassword(passwordBox_->text());
    if (!CheckPassword(InstallFolderOf(services_), typed, shortcutName_)) {
        services_.messageBoxes().show(QStringLiteral("Password is incorrect"), incorrectTitle_, Buttons::Ok,
                                 Icon::Exclamation, this);
        Finish();
        return;
    }
    OnCorrectPassword(typed);
}

// The flag goes up before done, so closeEvent accepts a close from here on. The result is Accepted
// after a wrong password too, so it doesn't tell a caller whether the password was right.
void PasswordPrompt::Finish() {
    finishing_ = true;
    done(QDialog::Accepted);
}

}  // namespace launcher
