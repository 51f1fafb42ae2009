#pragma once
// Pictures for picture boxes: bmp, dib, jpg, gif and the other formats Qt reads, and pcx.

#include <QImage>
#include <QString>

#include <optional>

namespace platform::dosfs { class DosFs; }

namespace platform::ui {

// Loads the picture file at a DOS path; nothing when it is missing or cannot be decoded.
std::optional<QImage> LoadPicture(const dosfs::DosFs& fs, const QString& dosPath);

}  // namespace platform::ui
