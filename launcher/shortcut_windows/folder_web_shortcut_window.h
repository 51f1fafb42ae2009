#pragma once
// What the Folder Shortcut and Web Shortcut windows share: a name box, a path or URL box, a
// picture, Save, Cancel or Close, and Help; the database text read when the window opened;
// and the Save sequence. In change mode the name is preset and locked, and Save replaces the
// record of that name.

#include "launcher/stores/database_text.h"
#include "launcher/stores/shortcut_kind.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QLineEdit;

namespace launcher {

class HelpOpener;
class OptionsLink;
class Services;

// The layout of one of the two windows, in twips.
struct FolderWebWindowDesign {
    ShortcutKind kind;
    QString systemName;
    QString caption;
    QSize size;
    QPoint nameLabel;
    QRect nameBox;
    QString valueLabelText;
    QPoint valueLabel;
    QString valueBoxName;
    QString valueBoxAccessibleName;
    QRect valueBox;
    QString picture;
    QString pictureAccessibleName;
    QRect saveButton;
    QString closeCaption;
    QRect closeButton;
    QRect helpButton;
};

class FolderWebShortcutWindow : public QDialog {
    Q_OBJECT
public:
    // Where both windows open on the screen.
    static constexpr QPoint ScreenPosition{2685, 2445};

protected:
    // changedName: the shortcut whose path or URL changes (change mode); nothing for a new one.
    // Runs the missing-database flow and reads the database, as opening the window does.
    FolderWebShortcutWindow(Services& services, HelpOpener& help, OptionsLink& lists, const FolderWebWindowDesign& design,
                            const std::optional<QString>& changedName, QWidget* parent);

    Services& services() { return services_; }
    QLineEdit* valueBox() { return valueBox_; }

private:
    void BuildControls(const FolderWebWindowDesign& design);
    void Save();
    void Help();

    Services& services_;
    HelpOpener& help_;
    OptionsLink& lists_;
    ShortcutKind kind_;
    DatabaseText heldText_;  // the database as read when the window opened, then as written
    QLineEdit* nameBox_ = nullptr;
    QLineEdit* valueBox_ = nullptr;
};

}  // namespace launcher
