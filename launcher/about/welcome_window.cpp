/*
 * Lays out a greeting, a short hint, a picture and a Close button, and leaves all file work to the
 * moment of closing. The button's accept() leads to done(), which makes the install folder
 * current, records the first start there and only then lets the dialog finish.
 */
#include "launcher/about/welcome_window.h"

#include "launcher/app/services.h"
#include "launcher/settings/settings_files.h"
#include "platform/ui/labels.h"
#include "platform/ui/pictures.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace launcher {

using platform::ui::NameWidget;
using platform::ui::SetTwipsGeometry;

WelcomeWindow::WelcomeWindow(Services& services, QWidget* parent)
    : QDialog(parent, platform::ui::FixedDialogFlags),
      services_(services) {
    platform::ui::SetUpFixedWindow(this, QStringLiteral("Form18"), QStringLiteral("Welcome to Velmo Strell"), 4215, 2325);
    setWindowIcon(QIcon(QStringLiteral(":/assets/logo.ico")));

    platform::ui::AddLabel(this, QStringLiteral("Welcome to Velmo Strell!"), QStringLiteral("GreetingLabel"), {120, 120, 2295, 255});
    platform::ui::AddWrappedLabel(
        this,
        QStringLiteral("Type a shortcut, a command or the name of a document into the command box "
                       "and press Enter. Click \"Options\" to create shortcuts, or type \"help\" "
                       "for the help guide."),
        QStringLiteral("MessageLabel"), {120, 480, 3975, 855});

    auto* picture = new QLabel(this);
    NameWidget(picture, QStringLiteral("WelcomePicture"), QStringLiteral("Velmo Strell logo"));
    // The same logo file as in the About window, here squeezed into a square of 735 twips, 49
    // pixels at 96 dots per inch.
    picture->setScaledContents(true);
    picture->setPixmap(platform::ui::BuiltInPixmap(QStringLiteral(":/assets/logo.png"), devicePixelRatioF()));
    SetTwipsGeometry(picture, 120, 1440, 735, 735);

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    NameWidget(close, QStringLiteral("CloseButton"), QStringLiteral("Close"));
    SetTwipsGeometry(close, 1440, 1800, 1095, 375);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // With the focus here, Space or Return closes the window straight away.
    close->setFocus();
}

// A failed write is ignored: the window then simply shows again at the next start.
void WelcomeWindow::done(int result) {
    // The folder change comes before the write, and both come before the base call, which ends a
    // modal run: the record has been attempted by the time the opener continues. The result code
    // makes no difference to it.
    EnterInstallDir(services_);
    WriteFirstStartDone(services_.fs(), services_.state().InstallDir);
    QDialog::done(result);
}

}  // namespace launcher
