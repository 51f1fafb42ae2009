#pragma once
// Pictures for picture boxes: bmp, dib, jpg, gif and the other formats Qt reads, and pcx.

#include <QImage>
#include <QPixmap>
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

// One of the program's own pictures as a screen of that device pixel ratio shows it: above 1,
// its copy drawn at twice the size (":/assets/logo@2x.png" beside ":/assets/logo.png") where
// there is one, marked as such so that it takes the room of the picture at its own size.
QPixmap BuiltInPixmap(const QString& resourcePath, qreal devicePixelRatio);

}  // namespace platform::ui
