/*
 * Decodes picture files from the DOS file system and PNG pictures from the program's resources. A
 * file is read whole and its content, not its extension, picks the decoder; failure gives an empty
 * optional. Built-in pictures skip that detection, and a failed read gives a null image or pixmap.
 */
#include "platform/ui/pictures.h"

#include "platform/dosfs/dosfs.h"
#include "platform/ui/pcx_decoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace platform::ui {

namespace {

std::optional<QImage> DecodePicture(QByteArray bytes) {
    // Qt has no PCX reader; a PCX file goes to ours alone, so every system reads it the same.
    if (LooksLikePcx(bytes))
        return DecodePcx(bytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

}  // namespace

std::optional<QImage> LoadPicture(const dosfs::DosFs& fs, const QString& dosPath) {
    if (!fs.isFile(dosPath))
        return std::nullopt;
    auto bytes = fs.readFile(dosPath);
    if (!bytes)
        return std::nullopt;
    return DecodePicture(std::move(*bytes));
}

QImage BuiltInPicture(const QString& resourcePath) {
    QImageReader reader(resourcePath, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap BuiltInPixmap(const QString& resourcePath, qreal devicePixelRatio) {
    if (devicePixelRatio > 1 && resourcePath.endsWith(QLatin1String(".png"))) {
        QString twice = resourcePath;
        twice.insert(twice.size() - 4, QLatin1String("@2x"));
        if (QFile::exists(twice)) {
            QPixmap pixmap = QPixmap::fromImage(BuiltInPicture(twice));
            // Describes the copy, not the screen, so it stays 2 for a ratio of 1.5 or 3.
            pixmap.setDevicePixelRatio(2);
            return pixmap;
        }
    }
    return QPixmap::fromImage(BuiltInPicture(resourcePath));
}

}  // namespace platform::ui
