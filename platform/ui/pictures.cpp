#include "platform/ui/pictures.h"

#include "platform/dosfs/dosfs.h"

#include <QBuffer>
#include <QImageReader>

namespace platform::ui {

std::optional<QImage> LoadPicture(const dosfs::DosFs& fs, const QString& dosPath) {
    if (!fs.isFile(dosPath))
        return std::nullopt;
    auto bytes = fs.readFile(dosPath);
    if (!bytes)
        return std::nullopt;
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

QImage BuiltInPicture(const QString& resourcePath) {
    QImageReader reader(resourcePath, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace platform::ui
