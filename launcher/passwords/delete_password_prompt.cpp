/*
 * Deletes a password-protected file shortcut after a last confirmation. The base prompt deals with
 * the password; OnCorrectPassword then asks, removes the shortcut, refreshes the Options list and
 * closes the properties window.
 */
#include "launcher/passwords/delete_password_prompt.h"

#include "launcher/app/options_link.h"
#include "launcher/app/services.h"
#include "launcher/stores/file_shortcut_store.h"
#include "platform/ui/message_boxes.h"

#include <QLineEdit>

namespace launcher {

using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

DeletePasswordPrompt::DeletePasswordPrompt(Services& services, PropertiesLink& properties, OptionsLink& lists,
                                           const QString& shortcutName, QWidget* parent)
    : PasswordPrompt(services, QStringLiteral("Form6"), QStringLiteral("Enter password to delete..."),
                     QStringLiteral("Password Protection"), shortcutName, parent),
      properties_(properties),
      lists_(lists) {}

void DeletePasswordPrompt::OnCorrectPassword(const QString&) {
    const Answer answer = services().messageBoxes().show(
        QStringLiteral("Are you sure you want to delete: (") + shortcutName() + QStringLiteral(")?"),
        QStringLiteral("Delete Command"), Buttons::OkCancel, Icon::None, this);
    // Anything but OK ends the prompt and leaves the shortcut, the list and the properties window
    // as they were.
    if (answer != Answer::Ok) {
        Finish();
        return;
    }
    // The removal precedes the refresh, since a list read earlier would still show the deleted
    // name.
    RemoveFileShortcut(InstallFolderOf(services()), shortcutName());
    passwordBox()->clear();
    lists_.refreshFileShortcutList();
    Finish();
    properties_.closeFileShortcutProperties();
}

}  // namespace launcher
