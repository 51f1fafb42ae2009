/*
 * Resolves the picker's text to a full path against the listed folder, then cuts it into folder
 * and file name. Only the folder is checked for existence; the file need not exist.
 */
#include "launcher/pickers/picker_result.h"

#include "platform/dosfs/dosfs.h"

namespace launcher {

using platform::dosfs::JoinPath;

namespace {

bool StartsWithDrive(const QString& path) {
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter();
}

// The full path the text names, relative parts taken from the listed folder.
QString FullPathOf(const platform::dosfs::DosFs& fs, const QString& path, const QString& listedFolder) {
    if (StartsWithDrive(path)) {
        if (path.size() > 2 && path.at(2) == QLatin1Char('\\'))
            return fs.absolute(path);
        // With "a:\old" listed, "a:name" becomes "a:\old\name". With another drive listed, the
        // file system resolves it.
        const bool listedDrive = path.at(0).toLower() == listedFolder.at(0).toLower();
        return listedDrive ? fs.absolute(JoinPath(listedFolder, path.mid(2))) : fs.absolute(path);
    }
    if (path.startsWith(QLatin1Char('\\')))
        return fs.absolute(listedFolder.left(2) + path);
    return fs.absolute(JoinPath(listedFolder, path));
}

}  // namespace

PickerResultParts SplitPickerPath(const platform::dosfs::DosFs& fs, const QString& path,
                                  const QString& listedFolder) {
    // FullPathOf reads the drive from the listed folder's first two characters, so anything
    // shorter than a root is turned away first.
    if (path.isEmpty() || listedFolder.size() < 3)
        return {};
    const QString full = FullPathOf(fs, path, listedFolder);
    const qsizetype cut = full.lastIndexOf(QLatin1Char('\\'));
    if (cut < 2)
        return {};
    // "a:\x.vlm" has its cut at 2 and keeps the backslash, giving "a:\"; "c:\old\x.vlm" gives
    // "c:\old".
    const QString folder = cut == 2 ? full.left(3) : full.left(cut);
    if (!fs.isFolder(folder))
        return {};
    return {folder, full.mid(cut + 1)};
}

}  // namespace launcher
