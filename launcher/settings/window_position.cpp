/*
 * Keeps the window position in two hidden one-value files. Loading makes both files Normal, reads
 * top and then left, and hides them again only when both gave a value; otherwise defaults are
 * written for missing files but not returned, so the caller has to cope with absent coordinates.
 */
#include "launcher/settings/window_position.h"

#include "common/onevalue/one_value.h"
#include "launcher/settings/settings_files.h"
#include "platform/dosfs/dosfs.h"

namespace launcher {

using platform::dosfs::DosFs;
using platform::dosfs::JoinPath;

namespace {

const QString TopFile = QStringLiteral("top.txt");
const QString LeftFile = QStringLiteral("left.txt");

std::optional<SavedPosition> ReadBoth(DosFs& fs, const QString& top, const QString& left) {
    // If top fails, left is not touched. The empty result means no reading was tried.
    if (!fs.setAttributes(top, platform::dosfs::Normal) || !fs.setAttributes(left, platform::dosfs::Normal))
        return std::nullopt;
    SavedPosition read;
    read.Top = ReadOneValueFile(fs, top);
    // Left is not read after a failed top, so a result can hold Top alone but never Left alone.
    if (!read.Top)
        return read;
    read.Left = ReadOneValueFile(fs, left);
    return read;
}

void CreateDefault(DosFs& fs, const QString& path, int value) {
    // An existing file that could not be read is kept, not overwritten with the default.
    if (!fs.exists(path))
        fs.writeFile(path, onevalue::PlainLine(QString::number(value)));
}

}  // namespace

SavedPosition LoadWindowPosition(DosFs& fs, const QString& installDir) {
    const QString top = JoinPath(installDir, TopFile);
    const QString left = JoinPath(installDir, LeftFile);
    const auto read = ReadBoth(fs, top, left);
    const bool complete = read && read->Top && read->Left;
    if (complete) {
        fs.setAttributes(top, platform::dosfs::Hidden);
        fs.setAttributes(left, platform::dosfs::Hidden);
    } else {
        // Reading stopped at the failure; the files are left as they are but for the missing ones.
        CreateDefault(fs, top, DefaultSavedTop);
        CreateDefault(fs, left, DefaultSavedLeft);
    }
    return read ? *read : SavedPosition{};
}

bool SaveWindowPosition(DosFs& fs, const QString& installDir, double top, double left) {
    // Both results are stored before they are combined, so a failed top does not keep left from
    // being written.
    const bool topSaved = fs.writeFile(JoinPath(installDir, TopFile), onevalue::PrintForm(top), platform::dosfs::Hidden);
    const bool leftSaved = fs.writeFile(JoinPath(installDir, LeftFile), onevalue::PrintForm(left), platform::dosfs::Hidden);
    return topSaved && leftSaved;
}

}  // namespace launcher
