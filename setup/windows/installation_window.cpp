/*
 * Runs the dialog that takes an install path, installs there and ends the setup program. Install()
 * reads the path box once into an InstallTarget, which then passes through the path check, the
 * confirmation, the folder preparation, the file steps and the closing messages. A NotWritten list
 * travels the same way, so failures do not stop the run but are told together at the end. A
 * refused path or a declined question returns to the dialog, still open with the text as typed.
 */
#include "setup/windows/installation_window.h"

#include "common/help/help_anchors.h"
#include "platform/dosfs/dosfs.h"
#include "platform/shell/shell.h"
#include "platform/ui/buttons.h"
#include "platform/ui/labels.h"
#include "platform/ui/modals.h"
#include "platform/ui/text_boxes.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"
#include "setup/steps/install_path_check.h"
#include "setup/steps/install_steps.h"
#include "setup/steps/setup_files.h"
#include "setup/windows/install_folder_browser.h"
#include "setup/windows/setup_assets.h"
#include "setup/windows/setup_messages.h"
#include "setup/windows/setup_program.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace setup {

using platform::ui::AddButton;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;
using platform::ui::NameWidget;
using platform::ui::SetTwipsGeometry;

namespace {

const QString NotepadProgram = QStringLiteral("c:\\windows\\notepad.exe ");

// Only a full path reaches the drive check, so its first character is the drive.
QString ProblemMessage(InstallPathProblem problem, const QString& installPath) {
    // OnHostRoot leaves the switch because its message needs the drive letter, where the others
    // are fixed texts. Without a default label, a compiler can warn when a new problem has no case
    // here.
    switch (problem) {
    case InstallPathProblem::NotFullPath: return InstallPathNotFullMessage;
    case InstallPathProblem::DoubleQuote: return InstallPathDoubleQuoteMessage;
    case InstallPathProblem::NotInCodePage: return InstallPathNotInCodePageMessage;
    case InstallPathProblem::OnHostRoot: break;
    }
    // at(0) needs a path that is not empty. "Z:\velmo" names the drive as "z".
    return InstallDriveRefusedMessage(installPath.at(0).toLower());
}

}  // namespace

InstallationWindow::InstallationWindow(SetupProgram& program, QWidget* parent)
    : QDialog(parent, platform::ui::FixedDialogWithoutCloseBoxFlags), program_(program) {
    platform::ui::SetUpFixedWindow(this, QStringLiteral("Form2"), InstallationTitle, 5895, 2895);
    setWindowIcon(SetupIcon());
    // pathBox_ is null until BuildControls() has run, so the default path and the focus can only
    // be set after it.
    BuildControls();
    pathBox_->setText(defaultInstallPath());
    pathBox_->setFocus();
}

void InstallationWindow::BuildControls() {
    QLabel* label = platform::ui::AddLabel(this, QStringLiteral("Path to install to:"), QStringLiteral("PathLabel"), {240, 240, 3735, 255});
    pathBox_ = platform::ui::AddTextBox(this, QStringLiteral("PathBox"), QStringLiteral("Path to install to"), {240, 525, 4095, 330});
    label->setBuddy(pathBox_);

    QPushButton* browse = AddButton(this, QStringLiteral("Browse"), QStringLiteral("BrowseButton"), {4440, 510, 1215, 375});

    auto* frame = new QGroupBox(this);
    NameWidget(frame, QStringLiteral("LicenceFrame"), QStringLiteral("Licence agreement"));
    SetTwipsGeometry(frame, 240, 1020, 4095, 855);
    // The button is a child of the frame, so its place counts from the frame's corner: 240, 285
    // here is 480, 1305 in the window. Moving the frame moves the button with it.
    QPushButton* licence = AddButton(frame, QStringLiteral("Read License Agreement"), QStringLiteral("LicenceButton"),
                                     {240, 285, 3615, 375});

    auto* logo = new QLabel(this);
    NameWidget(logo, QStringLiteral("LogoPicture"), QStringLiteral("Velmo Strell logo"));
    logo->setScaledContents(true);
    logo->setPixmap(SetupPicture(SetupPictureKind::Logo, devicePixelRatioF()));
    SetTwipsGeometry(logo, 4560, 1020, 960, 960);

    QPushButton* install = AddButton(this, QStringLiteral("Install"), QStringLiteral("InstallButton"), {240, 2280, 1215, 375});
    QPushButton* cancel = AddButton(this, QStringLiteral("Cancel"), QStringLiteral("CancelButton"), {1560, 2280, 1215, 375});
    QPushButton* help = AddButton(this, QStringLiteral("Help"), QStringLiteral("HelpButton"), {2880, 2280, 1215, 375});

    connect(browse, &QPushButton::clicked, this, [this] { Browse(); });
    connect(licence, &QPushButton::clicked, this, [this] { ReadLicence(); });
    connect(install, &QPushButton::clicked, this, [this] { Install(); });
    // Cancel only closes this dialog. The program goes on and the user is back at the setup
    // window.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { Help(); });

    setTabOrder(pathBox_, browse);
    setTabOrder(browse, licence);
    setTabOrder(licence, install);
    setTabOrder(install, cancel);
    setTabOrder(cancel, help);
}

bool InstallationWindow::InstallPathAccepted(const QString& installPath) {
    // An empty result means that the path passed. With a problem, the message comes first and the
    // focus then returns to the box, ready for a correction.
    const auto problem = CheckInstallPath(program_.fs(), installPath);
    if (!problem)
        return true;
    program_.ask(ProblemMessage(*problem, installPath), InstallationTitle, Buttons::Ok,
                 Icon::Exclamation, this);
    pathBox_->setFocus();
    return false;
}

void InstallationWindow::Install() {
    // Taking the target before the check is possible because TargetOf() only cuts and appends
    // text: "c:\velmo" gives the root "c:\" and the prefix "c:\velmo\", and an empty box gives an
    // empty root and the prefix "\". All later steps use this copy, not the box.
    const InstallTarget target = TargetOf(pathBox_->text());
    if (!InstallPathAccepted(target.InstallPath))
        return;
    if (program_.ask(InstallQuestion, SetupTitle, Buttons::YesNo, Icon::None, this) != Answer::Yes)
        return;

    setCursor(Qt::WaitCursor);
    NotWritten notWritten;
    // False means that the user declined the new folder. The dialog stays open then, so the wait
    // cursor has to be taken back on this way out too.
    if (!PrepareInstallFolder(target, notWritten)) {
        unsetCursor();
        return;
    }
    // The list may already hold entries from making the folder; the file steps get the same one,
    // so Finish() has a single report to show.
    InstallLauncherFiles(program_.fs(), program_.state().Location, target, program_.createShellLink(), notWritten);
    unsetCursor();
    Finish(target, notWritten);
}

// A missing folder is made once the user agrees; false when they do not.
bool InstallationWindow::PrepareInstallFolder(const InstallTarget& target, NotWritten& notWritten) {
    platform::dosfs::DosFs& fs = program_.fs();
    const SetupLocation& where = program_.state().Location;
    EnterSourceFolder(fs, where);
    if (fs.isFolder(target.InstallPath))
        return true;
    if (program_.ask(CreateFolderQuestion(target.InstallPath), InstallationTitle, Buttons::YesNo, Icon::None, this) !=
        Answer::Yes)
        return false;
    // True is returned whatever happens here: a failure is left to the list, and the install goes
    // on to the end message.
    CreateInstallFolder(fs, where, target, notWritten);
    return true;
}

// The end message, the offer to start the launcher, and the end of the program.
void InstallationWindow::Finish(const InstallTarget& target, const NotWritten& notWritten) {
    if (notWritten.empty())
        program_.ask(InstallCompleteMessage, SetupTitle, Buttons::Ok, Icon::None, this);
    else
        program_.ask(InstallIncompleteMessage(notWritten.paths()), SetupTitle, Buttons::Ok, Icon::Exclamation, this);
    // The offer follows both end messages. TargetPrefix ends in a backslash, so the program's name
    // can be appended as it is.
    if (program_.ask(StartNowQuestion, SetupTitle, Buttons::YesNo, Icon::None, this) == Answer::Yes)
        program_.shell().startProgram(target.TargetPrefix + LauncherProgramFile);
    program_.endProgram();
    // Ending the program does not replace this call: accept() closes the dialog, which lets the
    // modal run in SetupWindow::MainButton() return.
    accept();
}

void InstallationWindow::Browse() {
    InstallFolderBrowser browser(program_, this);
    // Leaving the browser any other way keeps the text in the box. A chosen path is not checked
    // here, as Install() checks whatever the box holds.
    if (program_.modals().run(browser) == QDialog::Accepted)
        pathBox_->setText(browser.selectedPath());
}

void InstallationWindow::ReadLicence() {
    program_.shell().startProgram(NotepadProgram + program_.state().Location.SourceFolder + LicenceFile);
}

void InstallationWindow::Help() {
    // The viewer opens at the position held in the shared state, so this must be set before
    // showHelpViewer().
    program_.state().HelpPosition = QString::number(help::HelpAnchor::InstallationWindow);
    program_.showHelpViewer(this);
}

}  // namespace setup
