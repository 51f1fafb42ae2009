#include "launcher/shortcut_windows/folder_web_shortcut_window.h"

#include "common/help/help_anchors.h"
#include "launcher/app/help_opener.h"
#include "launcher/app/options_link.h"
#include "launcher/app/services.h"
#include "launcher/flows/database_flows.h"
#include "launcher/shortcut_windows/folder_web_save_checks.h"
#include "launcher/stores/file_shortcut_store.h"
#include "launcher/stores/shortcut_database.h"
#include "platform/ui/buttons.h"
#include "platform/ui/labels.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/pictures.h"
#include "platform/ui/text_boxes.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace launcher {

using platform::ui::AddLabel;
using platform::ui::AddTextBox;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;
using platform::ui::NameWidget;
using platform::ui::SetTwipsGeometry;

FolderWebShortcutWindow::FolderWebShortcutWindow(Services& services, HelpOpener& help, OptionsLink& lists,
                                                 const FolderWebWindowDesign& design,
                                                 const std::optional<QString>& changedName, QWidget* parent)
    : QDialog(parent, platform::ui::FixedDialogFlags), services_(services), help_(help), lists_(lists), kind_(design.kind) {
    platform::ui::SetUpFixedWindow(this, design.systemName, design.caption, design.size.width(),
                                   design.size.height());
    setWindowIcon(QIcon(QStringLiteral(":/assets/logo.ico")));
    platform::ui::MoveTwips(this, ScreenPosition.x(), ScreenPosition.y());
    // Sets nameBox_ and valueBox_, which are null until then and are used right below.
    BuildControls(design);

    // Change mode leaves no flag behind: the locked name is its only trace, and Save runs the same
    // steps in both modes.
    if (changedName) {
        nameBox_->setText(*changedName);
        nameBox_->setEnabled(false);
        valueBox_->setFocus();
    } else {
        nameBox_->setFocus();
    }

    // The window opens whatever the flow's outcome; an unavailable database reads as empty.
    EnsureDatabase(services_, kind_);
    // Has to follow EnsureDatabase, so that a database provided by that flow is the one read.
    heldText_ = ReadDatabase(InstallFolderOf(services_), kind_);
}

void FolderWebShortcutWindow::BuildControls(const FolderWebWindowDesign& design) {
    QLabel* nameLabel = AddLabel(this, QStringLiteral("Shortcut name:"), QStringLiteral("NameLabel"), design.nameLabel);
    nameBox_ = AddTextBox(this, QStringLiteral("NameBox"), QStringLiteral("Shortcut name"), design.nameBox);
    nameLabel->setBuddy(nameBox_);

    QLabel* valueLabel = AddLabel(this, design.valueLabelText, QStringLiteral("ValueLabel"), design.valueLabel);
    valueBox_ = AddTextBox(this, design.valueBoxName, design.valueBoxAccessibleName, design.valueBox);
    valueLabel->setBuddy(valueBox_);

    auto* picture = new QLabel(this);
    NameWidget(picture, QStringLiteral("Picture"), design.pictureAccessibleName);
    SetTwipsGeometry(picture, 240, 1080, 495, 495);
    picture->setPixmap(platform::ui::BuiltInPixmap(design.picture, devicePixelRatioF()));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QPushButton* save = platform::ui::AddButton(this, QStringLiteral("Save"), QStringLiteral("SaveButton"), design.saveButton);
    QPushButton* close = platform::ui::AddButton(this, design.closeCaption, design.closeCaption + QStringLiteral("Button"),
                                                 design.closeButton);
    QPushButton* help = platform::ui::AddButton(this, QStringLiteral("Help"), QStringLiteral("HelpButton"), design.helpButton);
    connect(save, &QPushButton::clicked, this, &FolderWebShortcutWindow::Save);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &FolderWebShortcutWindow::Help);
}

// Each failed check leaves the window open with the fields as they are; so does a declined
// overwrite, and the next Save asks again.
void FolderWebShortcutWindow::Save() {
    // Only the folder window makes the install directory current before its checks.
    if (kind_ == ShortcutKind::Folder)
        EnterInstallDir(services_);
    // The normalised name goes back into the box, so the checks, the record and the screen agree.
    // The value is taken exactly as typed, and a stray blank in it counts.
    nameBox_->setText(NormalizedShortcutName(nameBox_->text()));
    const QString name = nameBox_->text();
    const QString value = valueBox_->text();

    if (const auto problem = FirstSaveProblem(kind_, name, value)) {
        services_.messageBoxes().show(problem->text, problem->title, Buttons::Ok, problem->icon, this);
        return;
    }
    // Anything but OK, including a cancelled question, leaves the window open with nothing
    // written.
    if (services_.messageBoxes().show(SaveQuestion, SaveQuestionTitle(kind_), Buttons::OkCancel, Icon::None, this) !=
        Answer::Ok)
        return;

    // heldText_ is the text this window already holds; Save does not read the database again
    // before adding the record.
    switch (AddShortcutRecord(services_, lists_, kind_, name, value, heldText_)) {
    case AddResult::Added:
        accept();
        return;
    case AddResult::NotSaved:
        ShowDatabaseNotSaved(services_, kind_);
        return;
    // Neither case gets a message here; the window simply stays open, and heldText_ remains for
    // the next Save.
    case AddResult::Declined:
    case AddResult::Refused:
        return;
    }
}

void FolderWebShortcutWindow::Help() {
    // The viewer call takes no topic, so the anchor is left in the shared state beforehand.
    services_.state().HelpPosition = QString::number(help::HelpAnchor::CreatingShortcuts);
    help_.showHelpViewer();
}

}  // namespace launcher
