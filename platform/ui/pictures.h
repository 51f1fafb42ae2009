#pragma once
// Pictures for picture boxes: bmp, dib, jpg, gif and the other formats Qt reads, and pcx.

#include <QImage>
#include <QString>

#include <optional>

namespace platform::dosfs { class DosFs; }

namespace platform::ui {

// Loads the picture file at a DOS path; nothing when it is missing or cannot be decoded.
std::optional<QImage> LoadPicture(const dosfs::DosFs& fs, const QString& dosPath);

// One of the program's own PNG pictures, by resource path (":/assets/background.png"). Read
// by Qt's own PNG reader alone: asking Qt's image format plugins would load every one of
// them, which a start-up has no use for.
QImage BuiltInPicture(const QString& resourcePath);

}  // namespace platform::ui
