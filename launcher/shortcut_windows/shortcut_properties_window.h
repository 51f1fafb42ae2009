#pragma once
// The folder and web shortcut properties window (Form28): the shortcut's path or URL, and in
// its menu the rename (through Form7), the delete and the change of path (through the new
// shortcut windows in change mode). It shows the Options window's selection.

#include "launcher/stores/shortcut_kind.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace launcher {

class ChangeWindowOpeners;
class HelpOpener;
class OptionsLink;
class Services;

class ShortcutPropertiesWindow : public QDialog {
    Q_OBJECT
public:
    ShortcutPropertiesWindow(Services& services, HelpOpener& help, OptionsLink& lists, ChangeWindowOpeners& changes,
                             QWidget* parent = nullptr);

    // The third menu item's caption for a kind.
    static QString ChangePathCaption(ShortcutKind kind);

private:
    QMenuBar* BuildMenu();
    void BuildControls(QWidget* client);
    void ShowSelection();

    // The shortcut the menu items act on: the current item of the Options window's list of
    // the selected kind.
    QString CurrentName();
    void Rename();
    void Delete();
    void ChangePath();
    void Help();

    Services& services_;
    HelpOpener& help_;
    OptionsLink& lists_;
    ChangeWindowOpeners& changes_;
    ShortcutKind kind_ = ShortcutKind::Folder;
    QAction* changePath_ = nullptr;
    QLineEdit* pathField_ = nullptr;
    QLabel* folderPicture_ = nullptr;
    QLabel* webPicture_ = nullptr;
};

}  // namespace launcher
