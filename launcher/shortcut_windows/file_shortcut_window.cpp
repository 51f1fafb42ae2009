#include "launcher/shortcut_windows/file_shortcut_window.h"

#include "common/help/help_anchors.h"
#include "launcher/app/help_opener.h"
#include "launcher/app/options_link.h"
#include "launcher/app/services.h"
#include "launcher/flows/database_flows.h"
#include "launcher/flows/file_shortcut_flows.h"
#include "launcher/passwords/password_store.h"
#include "launcher/pickers/file_picker_window.h"
#include "launcher/pickers/picker_modes.h"
#include "launcher/shortcut_windows/file_association_check.h"
#include "launcher/stores/file_shortcut_store.h"
#include "launcher/stores/shortcut_database.h"
#include "platform/dosfs/dosfs.h"
#include "platform/ui/buttons.h"
#include "platform/ui/keys.h"
#include "platform/ui/labels.h"
#include "platform/ui/text_boxes.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace launcher {

using platform::ui::AddButton;
using platform::ui::AddLabel;
using platform::ui::AddTextBox;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;
using platform::ui::NameWidget;
using platform::ui::SetTwipsGeometry;

namespace {

const QString NewShortcutTitle = QStringLiteral("New Shortcut");

// A key that types a character into a text box, as opposed to moving the caret or the focus.
bool TypesCharacter(const QKeyEvent& key) {
    // Empty text alone does not sort the keys out: Tab carries "\t", and Control combinations can
    // carry control characters. Backspace carries "\b" and so counts as typing, while an arrow key
    // has no text and does not.
    return !key.text().isEmpty() && !key.modifiers().testFlag(Qt::ControlModifier) &&
           key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab;
}

bool ByTab(const QFocusEvent& focus) {
    return focus.reason() == Qt::TabFocusReason || focus.reason() == Qt::BacktabFocusReason;
}

QString ChangePathDescription(const FileShortcutPresets& presets) {
    QString told = QStringLiteral("Change the path of the file shortcut ") + presets.name + QLatin1Char('.');
    if (!presets.oldPath.isEmpty())
        told += QStringLiteral(" Its path is now ") + presets.oldPath + QLatin1Char('.');
    return told;
}

}  // namespace

FileShortcutWindow::FileShortcutWindow(Services& services, HelpOpener& help, OptionsLink& lists,
                                       const FileShortcutPresets& presets, QWidget* parent)
    : QDialog(parent, platform::ui::FixedDialogFlags), services_(services), help_(help), lists_(lists) {
    platform::ui::SetUpFixedWindow(this, QStringLiteral("Form4"), QStringLiteral("File Shortcut"), 4815, 3015);
    setWindowIcon(QIcon(QStringLiteral(":/assets/logo.ico")));
    // Qt's default tab order follows creation, so the order of these three calls sets it: name,
    // path, Browse, checkbox, password, Save, Cancel, Help. All three must run before
    // ApplyPresets, which writes into controls of each group.
    BuildNameAndPathControls();
    BuildPasswordControls();
    BuildButtons();
    // Comes before the presets, because ChangePath locks the name box and then moves the focus to
    // the path box.
    nameBox_->setFocus();
    ApplyPresets(presets);
}

void FileShortcutWindow::BuildNameAndPathControls() {
    QLabel* nameLabel = AddLabel(this, QStringLiteral("Type your file shortcut name:"), QStringLiteral("Label1"),
                                 {120, 120, 3015, 255});
    nameBox_ = AddTextBox(this, QStringLiteral("Text1"), QStringLiteral("Shortcut name"), {120, 360, 3015, 375});
    nameLabel->setBuddy(nameBox_);
    // Outside ChangePath, the filter is what enables Save, Cancel and Help, on the name box's
    // first focus event; without it they would stay disabled.
    nameBox_->installEventFilter(this);

    QLabel* pathLabel =
        AddLabel(this, QStringLiteral("Filename and path:"), QStringLiteral("Label2"), {120, 840, 3015, 255});
    pathBox_ = AddTextBox(this, QStringLiteral("Text7"), QStringLiteral("File path"), {120, 1080, 3495, 375});
    pathLabel->setBuddy(pathBox_);

    browseButton_ = AddButton(this, QStringLiteral("Browse"), QStringLiteral("Command4"), {3720, 1080, 975, 375});
    connect(browseButton_, &QPushButton::clicked, this, &FileShortcutWindow::Browse);
}

void FileShortcutWindow::BuildPasswordControls() {
    passwordCheck_ = new QCheckBox(QStringLiteral("Password Controlled"), this);
    NameWidget(passwordCheck_, QStringLiteral("Check1"), QStringLiteral("Password Controlled"));
    SetTwipsGeometry(passwordCheck_, 120, 1560, 2055, 255);
    // EnableCommands unlocks this when the name box gets the focus. In ChangePath that box is
    // disabled and gets none, so the protection cannot be switched on or off there.
    passwordCheck_->setEnabled(false);
    connect(passwordCheck_, &QCheckBox::toggled, this, &FileShortcutWindow::ShowPassword);

    passwordLabel_ = AddLabel(this, QStringLiteral("Enter Password:"), QStringLiteral("Label3"), {120, 1980, 1335, 255});
    passwordBox_ = AddTextBox(this, QStringLiteral("Text2"), QStringLiteral("Password"), {1560, 1920, 2055, 375});
    platform::ui::MaskInput(passwordBox_);
    passwordLabel_->setBuddy(passwordBox_);
    // The checkbox starts unchecked and has sent no toggled signal yet, so the matching hidden
    // state is set by hand. Both the label and the box must exist by now.
    ShowPassword(false);
}

void FileShortcutWindow::BuildButtons() {
    saveButton_ = AddButton(this, QStringLiteral("Save"), QStringLiteral("Command2"), {885, 2520, 975, 375});
    cancelButton_ = AddButton(this, QStringLiteral("Cancel"), QStringLiteral("Command1"), {2100, 2520, 855, 375});
    helpButton_ = AddButton(this, QStringLiteral("Help"), QStringLiteral("Command3"), {3195, 2520, 735, 375});
    for (QPushButton* button : {saveButton_, cancelButton_, helpButton_})
        button->setEnabled(false);
    helpButton_->installEventFilter(this);
    connect(saveButton_, &QPushButton::clicked, this, &FileShortcutWindow::Save);
    // QDialog's own Escape handling ends in the same reject, so Escape closes the window even
    // while this button is still disabled.
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton_, &QPushButton::clicked, this, &FileShortcutWindow::Help);
}

void FileShortcutWindow::ApplyPresets(const FileShortcutPresets& presets) {
    using Opener = FileShortcutPresets::Opener;
    switch (presets.opener) {
    case Opener::New:
        break;
    case Opener::AddDocument:
        pathBox_->setText(presets.path);
        pathBox_->setEnabled(false);
        browseButton_->setEnabled(false);
        break;
    case Opener::ChangePath:
        nameBox_->setText(presets.name);
        nameBox_->setEnabled(false);
        for (QPushButton* button : {saveButton_, cancelButton_, helpButton_})
            button->setEnabled(true);
        passwordCheck_->setEnabled(false);
        if (presets.passwordProtected) {
            passwordCheck_->setChecked(true);
            passwordBox_->setText(presets.unlockedPassword);
            passwordBox_->setEnabled(false);
        }
        pathBox_->setFocus();
        // The disabled name box is no Tab stop: the window tells whose path is changed.
        setAccessibleDescription(ChangePathDescription(presets));
        break;
    case Opener::ErrorSolving:
        nameBox_->setText(presets.name);
        break;
    }
}

bool FileShortcutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == nameBox_ && event->type() == QEvent::FocusIn) {
        EnableCommands();
    } else if (watched == nameBox_ && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (TypesCharacter(key))
            TypedIntoName(key.text() == QLatin1String(" "));
    } else if (watched == helpButton_ && event->type() == QEvent::FocusIn && !nameBox_->isEnabled() &&
               !ByTab(static_cast<const QFocusEvent&>(*event))) {
        // Tab reaches Help; the focus coming any other way goes on to the path box.
        pathBox_->setFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void FileShortcutWindow::EnableCommands() {
    for (QWidget* control : std::initializer_list<QWidget*>{cancelButton_, saveButton_, helpButton_, passwordCheck_})
        control->setEnabled(true);
}

// A run of typed spaces stays one space: the space before the caret goes before the next
// one comes in. The backspace sent here passes this handler too, as any typed key does.
void FileShortcutWindow::TypedIntoName(bool space) {
    // For "a", space, space: the first space only sets the flag; the second finds it set, has one
    // backspace sent and is then inserted itself, which leaves "a" and a single space.
    if (space && lastNameKeyWasSpace_)
        platform::ui::SendKeys(nameBox_, QStringLiteral("{BACKSPACE}"));
    // Set after SendKeys: the backspace counts as a typed key that is not a space, so if it is
    // handled during that call it stores false, and this line puts true back for a third space.
    lastNameKeyWasSpace_ = space;
}

void FileShortcutWindow::ShowPassword(bool shown) {
    passwordLabel_->setVisible(shown);
    passwordBox_->setVisible(shown);
    // Unchecking drops the typed password, so checking the box again starts from an empty field
    // instead of bringing back hidden text.
    if (!shown)
        passwordBox_->clear();
}

void FileShortcutWindow::Browse() {
    OpenPicker(PickerMode::Program, QStringLiteral("Browse"));
    pathBox_->setText(lastPicked_);
}

// The picker delivers into this window only in the program mode; a null caption keeps the
// picker's own.
void FileShortcutWindow::OpenPicker(PickerMode mode, const QString& caption) {
    const std::optional<QString> picked = RunFilePicker(services_, mode, caption);
    if (mode == PickerMode::Program && picked)
        lastPicked_ = *picked;
}

void FileShortcutWindow::Help() {
    // showHelpViewer takes no argument, so the topic travels through the shared state and has to
    // be set before the call.
    services_.state().HelpPosition = QString::number(help::HelpAnchor::ShortcutProperties);
    help_.showHelpViewer();
}

// Each refusal shows its message and leaves the window open with everything as typed; the
// next Save runs the whole sequence again, the questions included.
void FileShortcutWindow::Save() {
    // The order matters: the name is normalised first, so the storability check sees its final
    // form, and the user is asked to confirm only after both checks pass.
    if (!NameAndPasswordGiven() || !TextsStorable() || !Confirmed())
        return;
    // Read only now, after NameAndPasswordGiven has rewritten the box: " My Notes " has become "my
    // notes".
    const QString name = nameBox_->text();
    if (CheckReservedName(services_, name) == NameVerdict::Refused || CheckNewName(services_, name) == NameVerdict::Refused)
        return;
    if (!PathGiven() || !Associated())
        return;
    // Adds the install folder to the name and password that SaveFileShortcut supplies, so the flow
    // can store a password without knowing where this window keeps it.
    const auto storePassword = [this](const QString& shortcut, const QString& password) {
        return StorePassword(InstallFolderOf(services_), shortcut, password);
    };
    // PathGiven has trimmed the path box by now. An empty optional from Password() means an
    // unprotected shortcut, which is different from an empty password.
    switch (SaveFileShortcut(services_, name, pathBox_->text(), Password(), storePassword)) {
    case SaveResult::Saved:
        Finish();
        break;
    case SaveResult::NotSaved:
        // Some of the files may have changed: the list shows what is there now.
        ShowFileShortcutNotSaved(services_);
        lists_.refreshFileShortcutList();
        break;
    // No message is shown and no list is refreshed here; the window stays open for another try.
    case SaveResult::Refused:
        break;
    }
}

bool FileShortcutWindow::NameAndPasswordGiven() {
    // The cleaned name is written back, so the user sees the form that will be saved, and a name
    // of blanks alone counts as empty.
    nameBox_->setText(nameBox_->text().trimmed().toLower());
    if (nameBox_->text().isEmpty()) {
        Refuse(QStringLiteral("No shortcut name given"), NewShortcutTitle, Icon::None);
        return false;
    }
    // Dereferencing is valid because Password() holds a value whenever the checkbox is checked.
    // The test is on the normalised password, not on the typed text.
    if (passwordCheck_->isChecked() && Password()->isEmpty()) {
        Refuse(QStringLiteral("No password name given"), NewShortcutTitle, Icon::None);
        return false;
    }
    return true;
}

// The password as it is stored, when the shortcut is to be protected. The box keeps the
// clear text as typed.
std::optional<QString> FileShortcutWindow::Password() const {
    if (!passwordCheck_->isChecked())
        return std::nullopt;
    return NormalizePassword(passwordBox_->text());
}

// A name or path the shortcut's files cannot hold is refused before any question is asked.
bool FileShortcutWindow::TextsStorable() {
    // The path is trimmed for this test because its box is not rewritten until PathGiven. It is
    // tested only if the name passes.
    return CheckShortcutText(services_, nameBox_->text()) && CheckShortcutText(services_, pathBox_->text().trimmed());
}

bool FileShortcutWindow::Confirmed() {
    return services_.messageBoxes().show(QStringLiteral("Are you sure?"), QStringLiteral("File Shortcut"), Buttons::YesNo,
                                    Icon::None, this) == Answer::Yes;
}

bool FileShortcutWindow::PathGiven() {
    // The current folder moves to the program root even when the path turns out to be empty, and
    // it is already set when Associated runs.
    services_.fs().changeFolder(services_.state().ProgramRoot);
    pathBox_->setText(pathBox_->text().trimmed());
    if (!pathBox_->text().isEmpty())
        return true;
    Refuse(QStringLiteral("You have not selected a file"), QStringLiteral("Selecting a file"), Icon::Exclamation);
    return false;
}

bool FileShortcutWindow::Associated() {
    // The check gets the path box itself and a way to open the picker. That callback records a
    // pick in lastPicked_ only when the last mode was Program; it never writes to the path box.
    // Any verdict but Accepted ends in the refusal below.
    if (CheckAssociation(services_, *pathBox_, [this] {
            // Opened without a mode of its own: the one the picker was last opened in.
            OpenPicker(services_.state().LastPickerMode, QString());
        }) == AssociationVerdict::Accepted)
        return true;
    Refuse(QStringLiteral("Velmo Strell cannot save unless the file selected has been associated with a program"),
           QStringLiteral("This file needs an association"), Icon::Critical);
    return false;
}

void FileShortcutWindow::Finish() {
    // accept() hides the dialog and sets its result but does not destroy it on the spot, so the
    // members are still usable for the steps below. The list is refreshed last, once the program
    // drive and folder are current again.
    accept();
    services_.fs().setCurrentDrive(services_.state().ProgramDrive);
    services_.fs().changeFolder(services_.state().ProgramRoot);
    lists_.refreshFileShortcutList();
}

void FileShortcutWindow::Refuse(const QString& text, const QString& title, Icon icon) {
    services_.messageBoxes().show(text, title, Buttons::Ok, icon, this);
}

}  // namespace launcher
