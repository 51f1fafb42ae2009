#pragma once
// The Options window (Form8): the built-in commands and, in one of four views, the file,
// folder and web shortcuts and the documents; the selection state the shortcut windows read.
// It is created on its first use, loads its lists then (even when it is not shown), and is
// destroyed when it closes.

#include "launcher/app/options_access.h"

#include "launcher/options/options_roles.h"
#include "platform/ui/popup_menus.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QRadioButton;

namespace platform::ui { class FileList; }

namespace launcher {

class Services;

enum class OptionsView { FileShortcuts, FolderShortcuts, WebShortcuts, Documents };

class OptionsWindow : public QDialog, public OptionsAccess {
    Q_OBJECT
public:
    // Builds the window; the creator runs Load next.
    OptionsWindow(const OptionsRoles& roles, QWidget* parent);
    ~OptionsWindow() override;

    // The load steps of a new window: the lists, the documents, the view and the check box.
    void Load();
    // Open: the file shortcut list shows the install directory afresh; the caller shows the
    // window.
    void prepareToShow();
    // The folder and web lists rebuilt from the databases; the file shortcuts view shown, and
    // in a shown window the focus in its list, at a current entry.
    void ReloadShortcutLists();
    // The file shortcut list re-reads the install directory.
    void refreshFileShortcutList();

    OptionsSelection& selection() override { return selection_; }
    QString currentFileShortcut() override;
    QString currentFolderShortcut() override;
    QString currentWebShortcut() override;
    QWidget* widget() override { return this; }

    bool ClosingMark() const { return closingMark_; }
    const QString& LastListedFolder() const { return lastListedFolder_; }

    // Closing marks the window as closing; its owner then destroys it.
    void done(int result) override;

private:
    // Layout (options_layout.cpp).
    void BuildControls();
    void BuildViews(QWidget* content);
    void BuildViewOptions(QWidget* content);
    void PlaceClientAreaBelowMenuBar();
    // Menus, pop-ups and double-clicks (options_menus.cpp).
    void BuildMenuBar();
    void BuildPopupMenus();
    void ConnectListActions();
    void OpenFilesPopup(const QPoint& where, platform::ui::OpenedBy by);
    void OpenFoldersPopup(QListWidget* list, const QPoint& where, platform::ui::OpenedBy by);
    // Lists (options_lists.cpp).
    void PointFileListAtInstallDir();
    void FillShortcutLists();
    void FillDocumentsList();
    void ConnectSelectionRecording();
    void FocusFileShortcutList(const QString& entry);
    // The menu key chose the list's current item: recorded as a click on it would be.
    void RecordKeyboardChoice(QListWidget* list);
    // The window (options_window.cpp).
    void ShowView(OptionsView view);
    void FastStrellChanged(bool checked);
    QString CurrentDocumentPath() const;

    OptionsRoles roles_;
    Services& services_;
    OptionsSelection selection_;
    bool closingMark_ = false;
    QString lastListedFolder_;
    QStringList documentPaths_;  // DocumentPaths: the full path of each documents list entry

    QMenuBar* menuBar_ = nullptr;
    QListWidget* commands_ = nullptr;
    platform::ui::FileList* fileShortcuts_ = nullptr;
    QListWidget* folderShortcuts_ = nullptr;
    QListWidget* webShortcuts_ = nullptr;
    QListWidget* documents_ = nullptr;
    QCheckBox* fastStrell_ = nullptr;
    struct ViewControls {
        QLabel* heading = nullptr;
        QLabel* icon = nullptr;
        QListWidget* list = nullptr;
        QRadioButton* option = nullptr;
    };
    ViewControls views_[4];
    QMenu* filesMenu_ = nullptr;
    QMenu* foldersMenu_ = nullptr;
    QMenu* documentsMenu_ = nullptr;
};

}  // namespace launcher
