#include "launcher/shortcut_windows/shortcut_rename_window.h"

#include "launcher/app/services.h"
#include "launcher/flows/database_flows.h"
#include "launcher/shortcut_windows/rename_window_controls.h"
#include "launcher/shortcut_windows/renamed_shortcut_name.h"
#include "launcher/stores/shortcut_database.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/text_boxes.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace launcher {

using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;
using platform::ui::NameWidget;

namespace {

const QString QuestionTitle = QStringLiteral("Rename Shortcut");

// An ordinary top-level window: sizeable border, control box, minimise and maximise buttons;
// as a window of its own (not a dialog of its owner) it has a task-bar entry.
constexpr Qt::WindowFlags OrdinaryWindowFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// An explicit empty icon, so that the window does not take its owner's product icon.
QIcon NoIcon() {
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

}  // namespace

ShortcutRenameWindow::ShortcutRenameWindow(Services& services, OptionsLink& lists, ShortcutKind kind, const QString& oldName,
                                           QWidget* parent)
    : QDialog(parent, OrdinaryWindowFlags), services_(services), lists_(lists), kind_(kind), oldName_(oldName) {
    NameWidget(this, QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Rename"));
    setWindowIcon(NoIcon());
    setSizeGripEnabled(true);
    platform::ui::SetTwipsSize(this, 3255, 1080);
    BuildControls();
    platform::ui::MoveTwips(this, 3780, 3510);

    // Typing replaces the old name.
    platform::ui::PrefillTextBox(nameField_, oldName_, true);
    nameField_->setFocus();
}

void ShortcutRenameWindow::BuildControls() {
    const RenameControls controls = AddRenameControls(
        this, {QStringLiteral("Name:"), 495, QStringLiteral("NameLabel"), QStringLiteral("NameField"),
               QStringLiteral("New shortcut name"), QStringLiteral("SaveButton"), QStringLiteral("CancelButton")});
    nameField_ = controls.nameBox;
    connect(controls.save, &QPushButton::clicked, this, [this] { Save(); });
    connect(controls.cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// A name that would make a record no lookup can read again is refused where it was typed.
bool ShortcutRenameWindow::AcceptableName(const QString& name) {
    const auto problem = RenamedShortcutNameProblem(name);
    if (problem) {
        services_.messageBoxes().show(*problem, QuestionTitle, Buttons::Ok, Icon::Exclamation, this);
        nameField_->setFocus();
    }
    return !problem;
}

// The new name is stored exactly as typed: not trimmed, not folded to lower case.
void ShortcutRenameWindow::Save() {
    const QString newName = nameField_->text();
    if (!AcceptableName(newName))
        return;
    if (services_.messageBoxes().show(QStringLiteral("Are you sure you want to rename: (") + oldName_ + QStringLiteral(")?"),
                                 QuestionTitle, Buttons::OkCancel, Icon::None, this) != Answer::Ok)
        return;
    switch (RenameShortcutRecord(services_, lists_, kind_, oldName_, newName)) {
    case RenameResult::Done:
        accept();
        return;
    case RenameResult::NotSaved:
        ShowDatabaseNotSaved(services_, kind_);
        return;
    case RenameResult::Declined:
    case RenameResult::NotFound:
    case RenameResult::Unavailable:
    case RenameResult::Refused:
        return;
    }
}

}  // namespace launcher
