#pragma once
// The places in the help guide that callers open the viewer at: character offsets into
// help.txt, CR and LF counting one each. Callers store them as decimal text in their help
// position.

namespace help::HelpAnchor {

constexpr int Top = 0;
constexpr int Installation = 249;        // heading "1. Installation"
constexpr int InstallationWindow = 274;  // first line of chapter 1
constexpr int FolderBrowser = 331;       // first line of chapter 1
constexpr int Uninstallation = 881;      // heading "2. Uninstallation"
constexpr int Basics = 1052;             // heading "3. The Basics of Velmo Strell"
constexpr int OptionsWindow = 2331;      // heading "4. The Options window"
constexpr int ShortcutProperties = 3075; // heading "5. Shortcut Properties Window"
constexpr int PasswordProtection = 3469; // paragraph "Password Protection: " of chapter 5
constexpr int CreatingShortcuts = 4766;  // heading "6. Creating Shortcuts"
constexpr int DocumentsFolder = 5058;    // heading "7) Accessing your documents"

}  // namespace help::HelpAnchor
