/*
 * Lets the user type or browse for the documents folder and keeps it on OK. The edit box is the
 * only holder of the choice: Browse merely replaces its text, and OK reads it, checks it, writes
 * the setting and updates the launcher state. Cancel touches neither the setting nor the state.
 */
#include "launcher/appearance/documents_folder_window.h"

#include "common/help/help_anchors.h"
#include "launcher/app/help_opener.h"
#include "launcher/app/services.h"
#include "launcher/appearance/docs_folder_text.h"
#include "launcher/appearance/folder_browser_window.h"
#include "launcher/settings/settings_files.h"
#include "platform/dosfs/dosfs.h"
#include "platform/ui/buttons.h"
#include "platform/ui/labels.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/modals.h"
#include "platform/ui/text_boxes.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace launcher {

using platform::ui::AddButton;
using platform::ui::NameWidget;
using platform::ui::SetTwipsGeometry;

DocumentsFolderWindow::DocumentsFolderWindow(Services& services, HelpOpener& help, QWidget* parent)
    : QDialog(parent, platform::ui::FixedDialogFlags),
      services_(services), help_(help) {
    platform::ui::SetUpFixedWindow(this, QStringLiteral("Form10"), QStringLiteral("Documents Folder"), 4665, 1560);
    setWindowIcon(QIcon(QStringLiteral(":/assets/logo.ico")));
    // Must come before the prefill, as it creates folderBox_.
    BuildControls();

    const QString& current = services_.state().DocsFolder;
    platform::ui::PrefillTextBox(folderBox_, current.isEmpty() ? defaultFolder() : current, true);
    folderBox_->setFocus();
}

void DocumentsFolderWindow::BuildControls() {
    platform::ui::AddWrappedLabel(
        this, QStringLiteral("Enter the directory path where all of your documents are kept:"), QStringLiteral("PromptLabel"),
        {120, 120, 3135, 495});
    folderBox_ = platform::ui::AddTextBox(this, QStringLiteral("FolderBox"), QStringLiteral("Documents folder"), {120, 600, 3495, 375});

    QPushButton* browse = AddButton(this, QStringLiteral("Browse"), QStringLiteral("BrowseButton"), {3720, 600, 855, 375});
    QPushButton* ok = AddButton(this, QStringLiteral("OK"), QStringLiteral("OkButton"), {600, 1080, 855, 375});
    QPushButton* cancel = AddButton(this, QStringLiteral("Cancel"), QStringLiteral("CancelButton"), {1680, 1080, 855, 375});
    QPushButton* help = AddButton(this, QStringLiteral("Help"), QStringLiteral("HelpButton"), {3360, 1080, 735, 375});

    connect(browse, &QPushButton::clicked, this, [this] { Browse(); });
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { Help(); });
}

// Stored exactly as typed: no trimming, and no check that the folder exists. A write that
// fails is reported; the folder still holds for this run.
void DocumentsFolderWindow::Ok() {
    const QString folder = folderBox_->text();
    // A problem leaves the window open with the text untouched, so that the user can correct it. A
    // folder such as c:\my "docs" is refused for its double quotes.
    if (const auto problem = DocsFolderProblem(folder)) {
        services_.messageBoxes().show(*problem, DocsFolderMessageTitle, platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Exclamation, this);
        folderBox_->setFocus();
        return;
    }
    EnterInstallDir(services_);
    // The result is only remembered here, so that the state below is updated before any message
    // appears.
    const bool written = WriteDocsFolderSetting(services_.fs(), services_.state().InstallDir, folder);
    services_.state().DocsFolder = folder;
    if (!written)
        services_.messageBoxes().show(DocsFolderNotSavedMessage, DocsFolderMessageTitle, platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Exclamation, this);
    // Reached after a failed write as well; only a refused folder keeps the window open.
    accept();
}

void DocumentsFolderWindow::Help() {
    // showHelpViewer takes no argument, so the topic travels through the shared state and must be
    // set before the call.
    services_.state().HelpPosition = QString::number(help::HelpAnchor::DocumentsFolder);
    help_.showHelpViewer();
}

void DocumentsFolderWindow::Browse() {
    // Starts at the file system's current folder, not at the one typed in the box.
    FolderBrowserWindow browser(services_, services_.fs().currentFolder(), this);
    // The browser is a local object that outlives its modal run, so its folder can still be read
    // here. Cancelling keeps the typed text. A chosen folder is not stored yet: it passes the same
    // check in Ok as a typed one.
    if (services_.modals().run(browser) == QDialog::Accepted)
        folderBox_->setText(browser.currentFolder());
}

}  // namespace launcher
