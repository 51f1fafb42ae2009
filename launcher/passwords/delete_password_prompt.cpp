#include "launcher/passwords/delete_password_prompt.h"

#include "launcher/app/application.h"
#include "launcher/stores/file_shortcut_store.h"
#include "platform/ui/message_boxes.h"

#include <QLineEdit>

namespace launcher {

using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

DeletePasswordPrompt::DeletePasswordPrompt(Application& app, const QString& shortcutName, QWidget* parent)
    : PasswordPrompt(app, QStringLiteral("Form6"), QStringLiteral("Enter password to delete..."),
                     QStringLiteral("Password Protection"), shortcutName, parent) {}

void DeletePasswordPrompt::OnCorrectPassword(const QString&) {
    const Answer answer = app().messageBoxes().show(
        QStringLiteral("Are you sure you want to delete: (") + shortcutName() + QStringLiteral(")?"),
        QStringLiteral("Delete Command"), Buttons::OkCancel, Icon::None, this);
    if (answer != Answer::Ok) {
        Finish();
        return;
    }
    RemoveFileShortcut(app(), shortcutName());
    passwordBox()->clear();
    app().refreshFileShortcutList();
    Finish();
    app().closeFileShortcutProperties();
}

}  // namespace launcher
