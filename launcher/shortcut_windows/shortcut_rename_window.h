#pragma once
// The folder and web shortcut rename window (Form7): an ordinary resizable window that takes
// the new name of the shortcut the properties window shows. It is accepted when the record
// has been renamed.

#include "launcher/stores/shortcut_kind.h"

#include <QDialog>

class QLineEdit;

namespace launcher {

class Application;

class ShortcutRenameWindow : public QDialog {
    Q_OBJECT
public:
    ShortcutRenameWindow(Application& app, ShortcutKind kind, const QString& oldName, QWidget* parent = nullptr);

private:
    void BuildControls();
    void Save();
    bool AcceptableName(const QString& name);

    Application& app_;
    ShortcutKind kind_;
    QString oldName_;
    QLineEdit* nameField_ = nullptr;
};

}  // namespace launcher
