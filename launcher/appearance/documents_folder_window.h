#pragma once
// The Documents Folder window: the user types or browses for the documents folder; OK stores
// it in docs.vlm and in the launcher state.

#include <QDialog>

class QLineEdit;

namespace launcher {

class HelpOpener;
class Services;

class DocumentsFolderWindow : public QDialog {
    Q_OBJECT
public:
    explicit DocumentsFolderWindow(Services& services, HelpOpener& help, QWidget* parent = nullptr);

    // What the box starts with when no documents folder is set.
    static QString DefaultFolder() { return QStringLiteral("c:\\my documents"); }

private:
    void BuildControls();
    void Ok();
    void Help();
    void Browse();

    Services& services_;
    HelpOpener& help_;
    QLineEdit* folderBox_ = nullptr;
};

}  // namespace launcher
