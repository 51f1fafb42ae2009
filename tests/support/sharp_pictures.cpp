/*
 * Tests that pictures match the screen's pixel ratio, both in a live window's labels and in a
 * resource folder. The folder check loads each picture and its double-size copy, then compares
 * their pixels with the pixmaps made for ratios 1 and 2.
 */
#include "tests/support/sharp_pictures.h"

#include "platform/ui/pictures.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

namespace testing_support {

namespace {

bool SamePixels(const QImage& a, const QImage& b) {
    // Both sides go to one format first, because QImage's comparison also depends on the format.
    return a.convertToFormat(QImage::Format_ARGB32_Premultiplied) == b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

void ExpectSharpPictures(QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QPixmap picture = label->pixmap();
        // findChildren also returns labels of child windows, which are left out here.
        if (picture.isNull() || label->window() != &window)
            continue;
        EXPECT_DOUBLE_EQ(window.devicePixelRatioF(), picture.devicePixelRatio())
            << window.objectName().toStdString() << "/" << label->objectName().toStdString() << " shows a picture of "
            << picture.width() << "x" << picture.height() << " pixels";
    }
}

void ExpectEveryPictureDrawnTwice(const QString& resourceFolder) {
    const QStringList pictures = QDir(resourceFolder).entryList({QStringLiteral("*.png")}, QDir::Files);
    ASSERT_FALSE(pictures.isEmpty()) << resourceFolder.toStdString();
    for (const QString& name : pictures) {
        if (name.endsWith(QLatin1String("@2x.png")))
            continue;
        const QString path = resourceFolder + QLatin1Char('/') + name;
        SCOPED_TRACE(path.toStdString());
        const QImage own = platform::ui::BuiltInPicture(path);
        const QImage twice = platform::ui::BuiltInPicture(QString(path).insert(path.size() - 4, QLatin1String("@2x")));
        // Two null images would both measure 0x0 and pass the size check below.
        ASSERT_FALSE(own.isNull());
        EXPECT_EQ(own.size() * 2, twice.size());

        const QPixmap atOne = platform::ui::BuiltInPixmap(path, 1);
        EXPECT_EQ(1, atOne.devicePixelRatio());
        EXPECT_TRUE(SamePixels(own, atOne.toImage()));
        const QPixmap atTwo = platform::ui::BuiltInPixmap(path, 2);
        EXPECT_EQ(2, atTwo.devicePixelRatio());
        // A 64x64 picture at ratio 2 must still take up 32x32 in layout.
        EXPECT_EQ(QSizeF(own.size()), atTwo.deviceIndependentSize());
        EXPECT_TRUE(SamePixels(twice, atTwo.toImage()));
    }
}

}  // namespace testing_support
