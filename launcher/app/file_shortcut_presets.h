#pragma once
// How an opener presets the File Shortcut window before showing it.

#include <QString>

namespace launcher {

struct FileShortcutPresets {
    enum class Opener {
        New,           // "new file", "Add new file shortcut": no presets
        AddDocument,   // "Add to file shortcuts": path fixed
        ChangePath,    // "Change File Path": name fixed, a protected shortcut keeps its password
        ErrorSolving,  // a shortcut with a lost target: name preset
    };

    Opener opener = Opener::New;
    QString name;               // ChangePath, ErrorSolving
    QString path;               // AddDocument: the document's full path
    QString oldPath;            // ChangePath: the path it has now, told to a screen reader
    bool passwordProtected = false;  // ChangePath: the shortcut has a password file
    QString unlockedPassword;   // ChangePath: the password that unlocked the properties window
};

}  // namespace launcher
