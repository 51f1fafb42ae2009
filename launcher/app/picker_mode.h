#pragma once
// Which requester opens the file picker: it decides the file types offered and where "Open"
// delivers the chosen path.

namespace launcher {

enum class PickerMode {
    Database,  // the missing-database flow ("Form1")
    Program,   // the File Shortcut window ("Form4")
    Picture,   // the Display Properties window ("Form5")
    None,      // no requester set a mode: all files listed, nothing delivered
};

}  // namespace launcher
