#pragma once
// The launcher window's saved position: top.txt and left.txt in the install directory, hidden,
// in twips.

#include <QString>

#include <optional>

namespace platform::dosfs { class DosFs; }

namespace launcher {

struct SavedPosition {
    std::optional<QString> Top;
    std::optional<QString> Left;
};

inline constexpr int DefaultSavedTop = 5295;
inline constexpr int DefaultSavedLeft = 2400;

// Reads both files; when either cannot be read, stops reading (a value already read stays)
// and creates whichever file is missing with its default, for the next start.
SavedPosition LoadWindowPosition(platform::dosfs::DosFs& fs, const QString& installDir);

// Writes both coordinates in the print form of numbers; gives false when a write failed
// (the file then keeps its previous value).
bool SaveWindowPosition(platform::dosfs::DosFs& fs, const QString& installDir, double top, double left);

}  // namespace launcher
