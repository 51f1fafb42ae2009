#pragma once
// What the other windows read of the Options window and ask of it. The Options window owns
// this state; any use of it creates the window hidden (running its Load) when it does not
// exist yet.

#include <QString>

class QWidget;

namespace launcher {

// The hidden selection fields of the Options window; all start empty.
struct OptionsSelection {
    QString SelectedShortcut;      // file shortcut name, or "dir "/"web " + a folder or web name
    QString SelectedTargetFile;    // TargetPath of the selected file shortcut
    QString SelectedTargetFolder;  // TargetFolder of the selected file shortcut
    QString SelectedName;          // name of the selected folder or web shortcut
    QString SelectedLocation;      // its folder path or URL (before the lookup: see the window)
    QString SelectedKind;          // "f" or "w"
};

class OptionsAccess {
public:
    virtual ~OptionsAccess() = default;

    virtual OptionsSelection& selection() = 0;
    // The current items of the file, folder and web shortcut lists; empty when none.
    virtual QString currentFileShortcut() = 0;
    virtual QString currentFolderShortcut() = 0;
    virtual QString currentWebShortcut() = 0;
    // The window itself: owner of what it opens.
    virtual QWidget* widget() = 0;
};

}  // namespace launcher
