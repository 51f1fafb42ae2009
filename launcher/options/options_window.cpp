#include "launcher/options/options_window.h"

#include "launcher/app/services.h"
#include "launcher/options/list_gestures.h"
#include "launcher/settings/settings_files.h"
#include "platform/ui/file_list.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/widgets.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace launcher {

OptionsWindow::OptionsWindow(const OptionsRoles& roles, QWidget* parent)
    : QDialog(parent, platform::ui::FixedDialogFlags), roles_(roles), services_(roles.services) {
    platform::ui::NameWidget(this, QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/logo.ico")));
    // The order matters: controls, then menus, then the placement that measures the menu bar, and
    // last the handlers on the finished lists.
    BuildControls();
    BuildMenuBar();
    PlaceClientAreaBelowMenuBar();
    BuildPopupMenus();
    ConnectSelectionRecording();
    ConnectListActions();
    connect(fastStrell_, &QCheckBox::toggled, this, [this](bool checked) { FastStrellChanged(checked); });
}

OptionsWindow::~OptionsWindow() = default;

QString OptionsWindow::currentFileShortcut() { return fileShortcuts_->fileName(); }
QString OptionsWindow::currentFolderShortcut() { return CurrentListEntry(folderShortcuts_); }
QString OptionsWindow::currentWebShortcut() { return CurrentListEntry(webShortcuts_); }

QString OptionsWindow::CurrentDocumentPath() const {
    // currentRow is -1 when no document is current, which gives an empty path. Otherwise row 3 of
    // the list belongs to entry 3 of documentPaths_, so the list must not be sorted or changed
    // alone.
    const int row = documents_->currentRow();
    return row >= 0 && row < documentPaths_.size() ? documentPaths_.at(row) : QString();
}

void OptionsWindow::done(int result) {
    closingMark_ = true;
    QDialog::done(result);
}

void OptionsWindow::ShowView(OptionsView view) {
    for (int i = 0; i < 4; ++i) {
        const bool shown = i == static_cast<int>(view);
        views_[i].heading->setVisible(shown);
        views_[i].icon->setVisible(shown);
        views_[i].list->setVisible(shown);
    }
    // Needed when the view is switched by code, as Load does; after a click the button is checked
    // already.
    views_[static_cast<int>(view)].option->setChecked(true);
}

// The setting holds for this run even when short.vlm cannot be written.
void OptionsWindow::FastStrellChanged(bool checked) {
    LauncherState& state = services_.state();
    state.FastStrellEnabled = checked;
    // The box can also be toggled by Load while this window is still hidden; the message then
    // belongs to the launcher window.
    if (!WriteFastStrellSetting(services_.fs(), state.InstallDir, checked))
        services_.messageBoxes().show(
            QStringLiteral("The Fast Strell setting could not be saved in short.vlm. It applies until "
                           "Velmo Strell is closed."),
            QStringLiteral("Velmo Strell"), platform::ui::Buttons::Ok, platform::ui::Icon::Exclamation,
            isVisible() ? static_cast<QWidget*>(this) : services_.launcherWindow());
}

}  // namespace launcher
