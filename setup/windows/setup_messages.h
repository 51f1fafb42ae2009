/*
 * Supplies the wording for the setup program's message boxes. Fixed texts are inline constants;
 * texts that need a path, a drive letter or a list of failures are small functions that join the
 * pieces at the call. Being inline, they can be included by several sources without duplicate
 * definitions. Nothing here shows a message or decides when one is due: callers pick the text and
 * pass it on with a title and buttons.
 */
#pragma once
// The setup program's message texts and titles.

#include <QChar>
#include <QString>
#include <QStringList>

namespace setup {

inline const QString SetupTitle = QStringLiteral("Velmo Strell Setup");
inline const QString InstallerTitle = QStringLiteral("Velmo Strell Installer");
inline const QString InstallationTitle = QStringLiteral("Installation");

inline const QString ExitQuestion = QStringLiteral("Are you sure you want to exit Velmo Strell Installer?");
inline const QString InstallQuestion = QStringLiteral("Are you sure?");
inline const QString InstallCompleteMessage = QStringLiteral("Installation complete");
inline const QString StartNowQuestion = QStringLiteral("Do you want to start Velmo Strell now?");
inline const QString UninstallQuestion =
    QStringLiteral("Are you sure you want to uninstall Velmo Strell from your computer?");

// The path goes in parentheses at the front: c:\velmos gives "(c:\velmos) does not exist. Do you
// want to create it?"
inline QString CreateFolderQuestion(const QString& installPath) {
    return QLatin1Char('(') + installPath + QLatin1Char(')') + QStringLiteral(" does not exist. Do you want to create it?");
}

// The end of an installation in which some steps failed.
inline QString InstallIncompleteMessage(const QStringList& notWritten) {
    // The two line breaks leave an empty line under the heading, and the join then puts one path
    // on each line. An empty list would leave the heading alone.
    return QStringLiteral("Installation incomplete. These files and folders could not be written:\n\n") +
           notWritten.join(QLatin1Char('\n'));
}

// The end of an uninstallation that could not write its batch file or the creation marker.
inline QString UninstallIncompleteMessage(const QStringList& notWritten) {
    // The setup window calls this only after checking that the list is not empty.
    return QStringLiteral("Uninstallation incomplete. These files could not be written:\n\n") +
           notWritten.join(QLatin1Char('\n'));
}

// Refusals that keep the setup program out of the host's root folder.
inline QString SetupDriveRefusedMessage(QChar drive) {
    // The drive is a bare letter; the colon comes from the literal after it, so 'z' reads "drive
    // z:, which holds the host's root folder". Passing a letter that already has its colon is not
    // possible with a QChar.
    return QStringLiteral("Velmo Strell Setup cannot run from drive ") + drive +
           QStringLiteral(":, which holds the host's root folder (/): it would write its records there. "
                          "Start setup.exe from the distribution disk in drive a:.");
}
inline const QString SetupFolderUnknownMessage =
    QStringLiteral("Velmo Strell Setup cannot find its own folder on any drive. "
                   "Start setup.exe from the distribution disk in drive a:.");
inline QString InstallDriveRefusedMessage(QChar drive) {
    return QStringLiteral("Velmo Strell cannot be installed on drive ") + drive +
           QStringLiteral(":, which holds the host's root folder (/). Choose a folder on another drive, such as c:\\velmos.");
}
inline QString UninstallDriveRefusedMessage(QChar drive) {
    return QStringLiteral("Velmo Strell Setup does not remove files from drive ") + drive +
           QStringLiteral(":, which holds the host's root folder (/).");
}

inline const QString InstallPathNotFullMessage =
    QStringLiteral("Type the full path of the folder to install to, with its drive, such as c:\\velmos.");
inline const QString InstallPathDoubleQuoteMessage = QStringLiteral("The install path cannot contain a double quote (\").");
// Windows-1252 has é and €, for instance, but no Cyrillic or Chinese letters.
inline const QString InstallPathNotInCodePageMessage = QStringLiteral(
    "The install path can only use the characters of the Western European (Windows-1252) character set.");

}  // namespace setup
