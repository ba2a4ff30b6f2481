#include "core/store/banded_jpeg.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include "core/formats/clipboard_conversions.h"

namespace {

using namespace ovanta::core;

QByteArray qtJpeg(const QImage& picture, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", quality);
    return bytes;
}

// Noise-like colours with a varying alpha, so every band codes something different.
QImage busyPicture(int width, int height, QImage::Format format) {
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgba((x * 7 + y) & 0xFF, (y * 13) & 0xFF, (x ^ y) & 0xFF, (x + y) & 0xFF);
    }
    return format == QImage::Format_ARGB32 ? picture : picture.convertToFormat(format);
}

int restartMarkers(const QByteArray& jpeg) {
    int found = 0;
    for (qsizetype i = 0; i + 1 < jpeg.size(); ++i) {
        const auto next = quint8(jpeg[i + 1]);
        if (quint8(jpeg[i]) == 0xFF && next >= 0xD0 && next <= 0xD7) ++found;
    }
    return found;
}

// The joined file decodes to exactly the pixels of QImage's own file of the picture, whatever
// the bands: sizes that are no multiple of the 16-pixel unit, one band, more threads than bands.
TEST(BandedJpeg, DecodesToTheSamePixelsAsQtsOwnFile) {
    struct Case {
        int width, height, threads;
        QImage::Format format;
        int markers;  // restart markers between the bands
    };
    const Case cases[] = {
        {1, 1, 4, QImage::Format_ARGB32, 0},     {33, 17, 1, QImage::Format_RGB32, 0},
        {640, 480, 4, QImage::Format_ARGB32, 3}, {97, 1000, 3, QImage::Format_ARGB32_Premultiplied, 2},
        {200, 40, 8, QImage::Format_RGB32, 2},  // three unit rows: three bands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " on " << c.threads << " threads");
        const QImage picture = busyPicture(c.width, c.height, c.format);
        const QByteArray banded = encodeJpegInBands(picture, 100, c.threads);
        ASSERT_FALSE(banded.isEmpty());
        EXPECT_EQ(restartMarkers(banded), c.markers);
        const QImage ours = QImage::fromData(banded, "JPEG");
        const QImage qts = QImage::fromData(qtJpeg(picture, 100), "JPEG");
        ASSERT_EQ(ours.size(), picture.size());
        EXPECT_EQ(ours.convertToFormat(QImage::Format_RGB32), qts.convertToFormat(QImage::Format_RGB32));
    }
}

// Pure noise codes to more bytes than a band is first given room for; the room grows.
TEST(BandedJpeg, ABandLargerThanItsFirstRoomStillDecodesAsQtsFile) {
    QImage picture(300, 200, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = 0xFF000000u | ((seed = seed * 1664525u + 1013904223u) >> 8);
    }
    const QByteArray banded = encodeJpegInBands(picture, 100, 2);
    ASSERT_GT(banded.size(), qsizetype(picture.width()) * picture.height())
        << "the noise no longer outgrows the room";
    EXPECT_EQ(QImage::fromData(banded, "JPEG").convertToFormat(QImage::Format_RGB32),
              QImage::fromData(qtJpeg(picture, 100), "JPEG").convertToFormat(QImage::Format_RGB32));
}

// A bitmap's own rows, bottom-up and 24 or 32 bits, give the very file of its decoded picture.
TEST(BandedJpeg, EncodesABitmapsRowsInPlaceAsItsDecodedPicture) {
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        SCOPED_TRACE(format == QImage::Format_RGB32 ? "24 bits" : "32 bits");
        const QByteArray dib = imageToDib(busyPicture(301, 250, format));
        const std::optional<PictureRows> rows = dibRows(dib);
        ASSERT_TRUE(rows);
        const QByteArray banded = encodeJpegInBands(*rows, 100, 3);
        ASSERT_FALSE(banded.isEmpty());
        EXPECT_EQ(banded, encodeJpegInBands(dibToImage(dib), 100, 3));
    }
}

TEST(BandedJpeg, LeavesOtherPicturesToTheWholeEncoder) {
    EXPECT_TRUE(encodeJpegInBands(QImage(), 100, 4).isEmpty());
    EXPECT_TRUE(encodeJpegInBands(busyPicture(40, 40, QImage::Format_Grayscale8), 100, 4).isEmpty());
    EXPECT_TRUE(encodeJpegInBands(busyPicture(40, 40, QImage::Format_RGB888), 100, 4).isEmpty());
}

}  // namespace
