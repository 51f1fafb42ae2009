#pragma once
// The setup window: the welcome picture and the choice between installing and removing the
// launcher, decided at start by the install path recorded at the setup root.

#include <QWidget>

class QPushButton;

namespace setup {

class SetupProgram;

class SetupWindow : public QWidget {
    Q_OBJECT
public:
    explicit SetupWindow(SetupProgram& program);

    static QString installCaption() { return QStringLiteral("Install Velmo Strell"); }
    static QString uninstallCaption() { return QStringLiteral("Uninstall Velmo Strell"); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPictures();
    void BuildLabels();
    void BuildButtons();
    void MainButton();
    void Uninstall();
    void Help();
    void Exit();

    SetupProgram& program_;
    QPushButton* mainButton_ = nullptr;
};

}  // namespace setup
