#pragma once
// The file shortcut rename window (Form12, "Rename Command"): takes the new name of the file
// shortcut whose properties window is open, checks it and renames the shortcut's files.

#include <QDialog>

#include <functional>

class QLineEdit;

namespace launcher {

class OptionsLink;
class Services;

class FileShortcutRenameWindow : public QDialog {
    Q_OBJECT
public:
    // renamed runs once the files carry the new name, before the file shortcut list is
    // refreshed; the properties window takes the new name there.
    FileShortcutRenameWindow(Services& services, OptionsLink& lists, const QString& currentName,
                             std::function<void(const QString& newName)> renamed, QWidget* parent = nullptr);

    QLineEdit* nameBox() const { return nameBox_; }

    // No close box: Escape is Cancel.
    void reject() override { Cancel(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    // The name box's key handling: a run of typed spaces stays one space; Enter saves.
    bool NameBoxKey(QKeyEvent* key);
    void Save();
    void Cancel();

    Services& services_;
    OptionsLink& lists_;
    QString currentName_;
    std::function<void(const QString&)> renamed_;
    QLineEdit* nameBox_ = nullptr;
    bool lastKeyWasSpace_ = false;
};

}  // namespace launcher
