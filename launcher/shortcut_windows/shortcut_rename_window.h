#pragma once
// The folder and web shortcut rename window (Form7): an ordinary resizable window that takes
// the new name of the shortcut the properties window shows. It is accepted when the record
// has been renamed.

#include "launcher/stores/shortcut_kind.h"

#include <QDialog>

class QLineEdit;

namespace launcher {

class OptionsLink;
class Services;

class ShortcutRenameWindow : public QDialog {
    Q_OBJECT
public:
    ShortcutRenameWindow(Services& services, OptionsLink& lists, ShortcutKind kind, const QString& oldName, QWidget* parent = nullptr);

private:
    void BuildControls();
    void Save();
    bool AcceptableName(const QString& name);

    Services& services_;
    OptionsLink& lists_;
    ShortcutKind kind_;
    QString oldName_;
    QLineEdit* nameField_ = nullptr;
};

}  // namespace launcher
