#pragma once
// The File Shortcut window (Form4): creates a file shortcut from a name, the program or
// document it opens and an optional password; its openers also use it to change a shortcut's
// path, to add a document, and to repair a shortcut whose target is lost (FileShortcutPresets).
//
// Controls: Label1 with the name box Text1, Label2 with the path box Text7, Command4
// ("Browse"), Check1 ("Password Controlled"), Label3 with the masked password box Text2,
// Command2 ("Save"), Command1 ("Cancel"), Command3 ("Help").

#include "launcher/app/file_shortcut_presets.h"
#include "launcher/app/picker_mode.h"
#include "platform/ui/message_boxes.h"

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace launcher {

class HelpOpener;
class OptionsLink;
class Services;

class FileShortcutWindow : public QDialog {
    Q_OBJECT
public:
    FileShortcutWindow(Services& services, HelpOpener& help, OptionsLink& lists, const FileShortcutPresets& presets,
                       QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildNameAndPathControls();
    void BuildPasswordControls();
    void BuildButtons();
    void ApplyPresets(const FileShortcutPresets& presets);

    void EnableCommands();
    void TypedIntoName(bool space);
    void ShowPassword(bool shown);
    void Browse();
    void OpenPicker(PickerMode mode, const QString& caption);
    void Help();

    void Save();
    bool NameAndPasswordGiven();
    std::optional<QString> Password() const;
    bool TextsStorable();
    bool Confirmed();
    bool PathGiven();
    bool Associated();
    void Finish();
    void Refuse(const QString& text, const QString& title, platform::ui::Icon icon);

    Services& services_;
    HelpOpener& help_;
    OptionsLink& lists_;
    QString lastPicked_;              // the last file "Browse" delivered; empty until one is
    bool lastNameKeyWasSpace_ = false;

    QLineEdit* nameBox_ = nullptr;
    QLineEdit* pathBox_ = nullptr;
    QPushButton* browseButton_ = nullptr;
    QCheckBox* passwordCheck_ = nullptr;
    QLabel* passwordLabel_ = nullptr;
    QLineEdit* passwordBox_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
};

}  // namespace launcher
