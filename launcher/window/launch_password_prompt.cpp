#include "launcher/window/launch_password_prompt.h"

#include "launcher/app/application.h"
#include "launcher/passwords/password_store.h"
#include "platform/dosfs/dosfs.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace launcher {

using platform::ui::Buttons;
using platform::ui::Icon;

LaunchPasswordPrompt::LaunchPasswordPrompt(Application& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      app_(app) {
    platform::ui::NameWidget(this, QStringLiteral("Form15"), QStringLiteral("Password Protection"));
    setWindowTitle(QStringLiteral("Password Protection"));
    platform::ui::SetTwipsSize(this, 2970, 1005);
    setFixedSize(size());

    label_ = new QLabel(QStringLiteral("Enter password for ") + app_.state().PendingShortcut, this);
    platform::ui::NameWidget(label_, QStringLiteral("Label1"), QStringLiteral("Enter password"));
    platform::ui::SetTwipsGeometry(label_, 120, 120, 2415, 255);

    passwordBox_ = new QLineEdit(this);
    platform::ui::NameWidget(passwordBox_, QStringLiteral("Text1"), QStringLiteral("Password"));
    platform::ui::MaskInput(passwordBox_);
    platform::ui::SetTwipsGeometry(passwordBox_, 240, 480, 2415, 375);
    passwordBox_->setFocus();
}

void LaunchPasswordPrompt::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Enter();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void LaunchPasswordPrompt::closeEvent(QCloseEvent* event) {
    if (closing_)
        event->accept();
    else
        event->ignore();
}

void LaunchPasswordPrompt::Enter() {
    const QString typed = passwordBox_->text().toLower().trimmed();
    if (!CheckPassword(app_, typed, app_.state().PendingShortcut))
        app_.messageBoxes().show(QStringLiteral("Password is incorrect"), QStringLiteral("Access denied"),
                                 Buttons::Ok, Icon::Exclamation, this);
    else
        OpenTarget();
    closing_ = true;
    done(QDialog::Accepted);
}

void LaunchPasswordPrompt::OpenTarget() {
    LauncherState& state = app_.state();
    platform::dosfs::DosFs& fs = app_.fs();
    const QString folder = fs.absolute(state.ResolvedFolder);
    if (folder.isEmpty() || !fs.setCurrentDrive(folder.at(0)) || !fs.changeFolder(folder)) {
        app_.messageBoxes().show(QStringLiteral("The command path has not been found"),
                                 QStringLiteral("Velmo Strell"), Buttons::Ok, Icon::Exclamation, this);
        return;
    }
    app_.shell().shellExecute(this, state.ResolvedTarget);
}

}  // namespace launcher
