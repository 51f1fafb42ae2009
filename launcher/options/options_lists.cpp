// The Options window's lists: how Load, the reload and the refresh fill them, and what a
// choice in them records in the selection state.

#include "launcher/app/services.h"
#include "launcher/flows/database_flows.h"
#include "launcher/options/document_listing.h"
#include "launcher/options/list_gestures.h"
#include "launcher/options/options_selection.h"
#include "launcher/options/options_window.h"
#include "launcher/stores/shortcut_database.h"
#include "platform/ui/file_list.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>

#include <functional>

namespace launcher {

namespace {

// Keys and clicks that arrive while the documents walk lets window events run are dropped,
// so that no command starts in the middle of this one; windows still paint and move.
class UserInputDropper : public QObject {
public:
    UserInputDropper() { QCoreApplication::instance()->installEventFilter(this); }
    ~UserInputDropper() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }
};

// A choice is a click on a name, moving to it with the keys, or selecting it with Space.
void RecordChoices(QListWidget* list, const std::function<void(const QString&)>& record) {
    QObject::connect(list, &QListWidget::itemClicked, list, [record](QListWidgetItem* item) { record(item->text()); });
    QObject::connect(list, &QListWidget::currentItemChanged, list, [record](QListWidgetItem* item) {
        if (item && item->isSelected())
            record(item->text());
    });
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list, record] {
        if (const QListWidgetItem* item = list->currentItem(); item && item->isSelected())
            record(item->text());
    });
}

}  // namespace

void OptionsWindow::Load() {
    if (closingMark_)
        return;
    EnterInstallDir(services_);
    fileShortcuts_->setPath(services_.state().InstallDir);
    FillShortcutLists();
    if (!services_.state().DocsFolder.isEmpty())
        FillDocumentsList();
    ShowView(OptionsView::FileShortcuts);
    if (!services_.state().FastStrellEnabled)
        fastStrell_->setChecked(false);
}

void OptionsWindow::prepareToShow() {
    EnterInstallDir(services_);
    PointFileListAtInstallDir();
}

void OptionsWindow::ReloadShortcutLists() {
    const QListWidgetItem* current = fileShortcuts_->currentItem();
    const QString currentFile = current ? current->text() : QString();
    folderShortcuts_->clear();
    webShortcuts_->clear();
    EnterInstallDir(services_);
    fileShortcuts_->setPath(services_.state().InstallDir);
    FillShortcutLists();
    ShowView(OptionsView::FileShortcuts);
    if (isVisible())
        FocusFileShortcutList(currentFile);
}

// The list that was shown is hidden now, and the focus would fall on a view option that is not
// the chosen one: it goes to the file shortcut list instead, at the entry the user left there
// (else the first), which becomes current without being selected, so nothing is chosen.
void OptionsWindow::FocusFileShortcutList(const QString& entry) {
    if (fileShortcuts_->count() > 0) {
        const int row = static_cast<int>(fileShortcuts_->fileNames().indexOf(entry));
        fileShortcuts_->setCurrentRow(qMax(row, 0), QItemSelectionModel::NoUpdate);
    }
    fileShortcuts_->setFocus(Qt::OtherFocusReason);
}

void OptionsWindow::RecordKeyboardChoice(QListWidget* list) {
    const QString entry = CurrentListEntry(list);
    if (entry.isEmpty())
        return;
    if (list == fileShortcuts_)
        selection_.SelectedShortcut = entry;
    else if (list == folderShortcuts_)
        ChooseFolderShortcut(selection_, entry);
    else if (list == webShortcuts_)
        ChooseWebShortcut(selection_, entry);
}

void OptionsWindow::refreshFileShortcutList() { fileShortcuts_->refresh(); }

void OptionsWindow::PointFileListAtInstallDir() {
    fileShortcuts_->setPath(services_.state().InstallDir);
    fileShortcuts_->setPattern(QStringLiteral("*"));
    fileShortcuts_->refresh();
}

// A folder database that stays missing leaves the web list empty too.
void OptionsWindow::FillShortcutLists() {
    if (EnsureDatabase(services_, ShortcutKind::Folder) == DatabaseAvailability::Unavailable)
        return;
    folderShortcuts_->addItems(ListShortcutNames(ShortcutKind::Folder, ReadDatabase(InstallFolderOf(services_), ShortcutKind::Folder)));
    if (EnsureDatabase(services_, ShortcutKind::Web) == DatabaseAvailability::Unavailable)
        return;
    webShortcuts_->addItems(ListShortcutNames(ShortcutKind::Web, ReadDatabase(InstallFolderOf(services_), ShortcutKind::Web)));
}

void OptionsWindow::FillDocumentsList() {
    const UserInputDropper dropper;
    const DocumentListing listing = ListDocuments(services_.fs(), services_.state().DocsFolder);
    documents_->addItems(listing.names);
    documentPaths_ = listing.paths;
    lastListedFolder_ = listing.lastListedFolder;
}

void OptionsWindow::ConnectSelectionRecording() {
    RecordChoices(fileShortcuts_, [this](const QString& name) { selection_.SelectedShortcut = name; });
    RecordChoices(folderShortcuts_, [this](const QString& name) { ChooseFolderShortcut(selection_, name); });
    RecordChoices(webShortcuts_, [this](const QString& name) { ChooseWebShortcut(selection_, name); });
}

}  // namespace launcher
