#include "launcher/shortcut_windows/file_shortcut_rename_window.h"

#include "launcher/app/options_link.h"
#include "launcher/app/services.h"
#include "launcher/flows/file_shortcut_flows.h"
#include "launcher/shortcut_windows/rename_window_controls.h"
#include "launcher/stores/file_shortcut_store.h"
#include "platform/ui/keys.h"
#include "platform/ui/return_key.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace launcher {

using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;
using platform::ui::NameWidget;

namespace {

const QString Caption = QStringLiteral("Rename Command");
const QString MessageTitle = QStringLiteral("Rename");

}  // namespace

FileShortcutRenameWindow::FileShortcutRenameWindow(Services& services, OptionsLink& lists, const QString& currentName,
                                                   std::function<void(const QString&)> renamed, QWidget* parent)
    : QDialog(parent, platform::ui::FixedDialogWithoutCloseBoxFlags),
      services_(services),
      lists_(lists),
      currentName_(currentName),
      renamed_(std::move(renamed)) {
    NameWidget(this, QStringLiteral("Form12"));
    setWindowTitle(Caption);
    platform::ui::SetTwipsSize(this, 3255, 1095);
    setFixedSize(size());
    BuildControls();
    nameBox_->setText(currentName_);
    nameBox_->setFocus();
}

void FileShortcutRenameWindow::BuildControls() {
    const RenameControls controls = AddRenameControls(
        this, {QStringLiteral("Name :"), 615, QStringLiteral("Label1"), QStringLiteral("Text1"),
               QStringLiteral("New file shortcut name"), QStringLiteral("Command2"), QStringLiteral("Command1")});
    nameBox_ = controls.nameBox;
    // Keys reach the line edit before the dialog, so the filter is what lets NameBoxKey see them
    // first.
    nameBox_->installEventFilter(this);
    connect(controls.save, &QPushButton::clicked, this, [this] { Save(); });
    connect(controls.cancel, &QPushButton::clicked, this, [this] { Cancel(); });
}

bool FileShortcutRenameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == nameBox_ && event->type() == QEvent::KeyPress)
        return NameBoxKey(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

bool FileShortcutRenameWindow::NameBoxKey(QKeyEvent* key) {
    if (platform::ui::IsReturnKey(*key)) {
        if (!key->isAutoRepeat())
            Save();
        return true;
    }
    // Only keys that type a character count; Shift or an arrow key leaves the flag alone.
    if (key->text().isEmpty())
        return false;
    const bool space = key->text() == QStringLiteral(" ");
    if (space && lastKeyWasSpace_)
        platform::ui::SendKeys(nameBox_, QStringLiteral("{BACKSPACE}"));
    lastKeyWasSpace_ = space;
    return false;
}

void FileShortcutRenameWindow::Save() {
    // Names are stored in lower case without outer blanks, so " My Docs " is saved as "my docs".
    // Blanks alone become empty and are refused next.
    const QString newName = nameBox_->text().toLower().trimmed();
    if (newName.isEmpty()) {
        services_.messageBoxes().show(QStringLiteral("No name entered"), MessageTitle, Buttons::Ok, Icon::Critical, this);
        return;
    }
    if (services_.messageBoxes().show(QStringLiteral("Are you sure?"), MessageTitle, Buttons::YesNo, Icon::None, this) !=
        Answer::Yes) {
        nameBox_->clear();
        done(QDialog::Rejected);
        return;
    }
    // Both checks come before the rename, so a refusal leaves the files and the selection
    // unchanged.
    if (CheckReservedName(services_, newName) == NameVerdict::Refused)
        return;
    if (CheckRenamedName(services_, currentName_, newName) == NameVerdict::Refused)
        return;
    if (!RenameFileShortcut(InstallFolderOf(services_), currentName_, newName)) {
        // Some of the files may carry the new name already: the list shows what is there.
        services_.messageBoxes().show(QStringLiteral("The file shortcut could not be renamed."), MessageTitle, Buttons::Ok,
                                 Icon::Exclamation, this);
        lists_.refreshFileShortcutList();
        return;
    }
    // Set before the callback and the list refresh, so both run with a selection that names the
    // renamed shortcut.
    lists_.options().selection().SelectedShortcut = newName;
    services_.messageBoxes().show(QStringLiteral("Command has been renamed"), MessageTitle, Buttons::Ok, Icon::None, this);
    // An empty std::function throws when called, so an opener that passes none is allowed for.
    if (renamed_)
        renamed_(newName);
    lists_.refreshFileShortcutList();
    nameBox_->clear();
    done(QDialog::Accepted);
}

void FileShortcutRenameWindow::Cancel() {
    setWindowTitle(QString());
    nameBox_->clear();
    done(QDialog::Rejected);
}

}  // namespace launcher
