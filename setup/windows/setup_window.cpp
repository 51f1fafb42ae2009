/*
 * Shows the welcome window, whose main button either opens the installation dialog or removes the
 * launcher. The mode is not kept here: the caption, the button's action and the help position each
 * ask the shared program state, so the recorded install path must be read before this window is
 * built. Installing is left to a modal dialog that ends the program itself, while removal runs
 * here and hands its last part to a batch file. Leaving by Exit, by the close box or after a
 * removal goes through endProgram().
 */
#include "setup/windows/setup_window.h"

#include "common/help/help_anchors.h"
#include "platform/shell/shell.h"
#include "platform/ui/buttons.h"
#include "platform/ui/labels.h"
#include "platform/ui/modals.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"
#include "setup/steps/uninstall_steps.h"
#include "setup/windows/installation_window.h"
#include "setup/windows/setup_assets.h"
#include "setup/windows/setup_messages.h"
#include "setup/windows/setup_program.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace setup {

using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;
using platform::ui::NameWidget;
using platform::ui::SetTwipsGeometry;

namespace {

// In twips, 1440 to the inch: at 96 dots per inch, 15 make a pixel, so the window measures 500 by
// 300 pixels.
constexpr int ClientWidth = 7500;
constexpr int ClientHeight = 4500;

// The designed face is a heavy italic Swiss; Lato Heavy Italic is the free face closest to it.
QFont WelcomeFont() {
    QFont font;
    // The first installed family of the list is used, and the style hint steers the choice when
    // none is there.
    font.setFamilies({QStringLiteral("Swis721 Hv BT"), QStringLiteral("Lato"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::ExtraBold);
    font.setItalic(true);
    // A fractional size needs setPointSizeF(); 21.75 points are exactly 29 pixels at 96 dots per
    // inch.
    font.setPointSizeF(21.75);
    return font;
}

// Changes a copy of the label's palette, so its other colours stay. The window's own fill is white
// too, so such a label can be read only over the background picture.
void PaintWhite(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
}

void CentreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The available area leaves out taskbars and panels. For an area of 1920 by 1040 at 0, 0
        // the centre is 959, 519, and a window of 500 by 300 goes to 709, 369. It must have its
        // final size by then.
        const QRect area = screen->availableGeometry();
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
}

}  // namespace

// CustomizeWindowHint switches off the default title bar buttons, so the wanted ones are named one
// by one; minimise and maximise are left out.
SetupWindow::SetupWindow(SetupProgram& program)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      program_(program) {
    platform::ui::SetUpFixedWindow(this, QStringLiteral("Form1"), SetupTitle, ClientWidth, ClientHeight);
    setWindowIcon(SetupIcon());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // Sibling widgets made later lie on top of earlier ones. The pictures must come first, with
    // the background before the logo, or they would cover the labels and buttons.
    BuildPictures();
    BuildLabels();
    BuildButtons();
    CentreOnScreen(this);
    // mainButton_ is null until BuildButtons() has run.
    mainButton_->setFocus();
}

void SetupWindow::BuildPictures() {
    auto* background = new QLabel(this);
    NameWidget(background, QStringLiteral("BackgroundPicture"), QStringLiteral("Setup picture"));
    background->setScaledContents(true);
    background->setPixmap(SetupPicture(SetupPictureKind::Background, devicePixelRatioF()));
    SetTwipsGeometry(background, 0, 0, ClientWidth, ClientHeight);

    auto* logo = new QLabel(this);
    NameWidget(logo, QStringLiteral("LogoPicture"), QStringLiteral("Velmo Strell logo"));
    logo->setScaledContents(true);
    logo->setPixmap(SetupPicture(SetupPictureKind::Logo, devicePixelRatioF()));
    SetTwipsGeometry(logo, 480, 480, 960, 960);
}

void SetupWindow::BuildLabels() {
    QLabel* welcome = platform::ui::AddLabel(this, QStringLiteral("Welcome to Velmo Strell setup"),
                                             QStringLiteral("WelcomeLabel"), {480, 1800, 6600, 600});
    welcome->setFont(WelcomeFont());
    PaintWhite(welcome);
    // A screen reader reads a frame by its name alone: the heading goes with it.
    setAccessibleDescription(welcome->text());

    QLabel* trademark = platform::ui::AddLabel(this, QStringLiteral("TM"), QStringLiteral("TrademarkLabel"), {1500, 480, 375, 255});
    QFont small = trademark->font();
    small.setBold(true);
    trademark->setFont(small);
    PaintWhite(trademark);
    trademark->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void SetupWindow::BuildButtons() {
    QPushButton* exit = platform::ui::AddButton(this, QStringLiteral("Exit"), QStringLiteral("ExitButton"),
                                                {480, 3720, 1215, 420});
    const QString caption = program_.state().uninstallMode() ? uninstallCaption() : installCaption();
    mainButton_ = platform::ui::AddButton(this, caption, QStringLiteral("MainButton"), {2160, 3720, 3180, 420});
    QPushButton* help = platform::ui::AddButton(this, QStringLiteral("Help"), QStringLiteral("HelpButton"),
                                                {5805, 3720, 1215, 420});
    connect(exit, &QPushButton::clicked, this, [this] { Exit(); });
    connect(mainButton_, &QPushButton::clicked, this, [this] { MainButton(); });
    connect(help, &QPushButton::clicked, this, [this] { Help(); });
    // Without these calls Tab would follow the order of creation, which begins with Exit.
    setTabOrder(mainButton_, help);
    setTabOrder(help, exit);
}

void SetupWindow::MainButton() {
    if (program_.state().uninstallMode()) {
        Uninstall();
        return;
    }
    // The dialog's result is not needed: after Cancel this window simply stays, and a finished
    // installation has already ended the program.
    InstallationWindow installation(program_, this);
    program_.modals().run(installation);
}

void SetupWindow::Uninstall() {
    const QString& recorded = program_.state().RecordedInstallPath;
    // Refused before the question and before anything is removed: with z: mapped to "/", a
    // recorded "z:\velmo" stops here.
    if (const auto drive = HostRootDrive(program_.fs(), recorded)) {
        program_.ask(UninstallDriveRefusedMessage(*drive), SetupTitle, Buttons::Ok, Icon::Exclamation, this);
        return;
    }
    if (program_.ask(UninstallQuestion, SetupTitle, Buttons::OkCancel, Icon::None, this) != Answer::Ok)
        return;
    // Only the root of the recorded path is passed on: "c:\velmo" gives "c:\", and the batch file
    // is then "c:\velmo.bat".
    const Uninstallation removal = UninstallLauncher(program_.fs(), program_.state().Location, recorded.left(3));
    // A batch file that could not be written is not started: an earlier one may lie there.
    if (!removal.notWritten.empty())
        program_.ask(UninstallIncompleteMessage(removal.notWritten.paths()), SetupTitle, Buttons::Ok, Icon::Exclamation,
                     this);
    // Asked apart from the message above, since the list may name only the creation marker; the
    // batch file is then still started. The program ends right after, because that file removes
    // what cannot go while setup runs.
    if (removal.batchWritten())
        program_.shell().startProgram(removal.batchFile);
    program_.endProgram();
}

void SetupWindow::Help() {
    program_.state().HelpPosition = QString::number(
        program_.state().uninstallMode() ? help::HelpAnchor::Uninstallation : help::HelpAnchor::Installation);
    program_.showHelpViewer(this);
}

void SetupWindow::Exit() {
    // Ends the program directly instead of closing the window, so the question is not put a second
    // time by closeEvent().
    if (program_.ask(ExitQuestion, SetupTitle, Buttons::OkCancel, Icon::None, this) == Answer::Ok)
        program_.endProgram();
}

void SetupWindow::closeEvent(QCloseEvent* event) {
    // Once the program has ended, a close needs no further consent.
    if (program_.ended()) {
        event->accept();
        return;
    }
    if (program_.ask(ExitQuestion, InstallerTitle, Buttons::OkCancel, Icon::None, this) != Answer::Ok) {
        // Ignoring the event keeps the window open; any answer but OK leads here.
        event->ignore();
        return;
    }
    event->accept();
    program_.endProgram();
}

}  // namespace setup
