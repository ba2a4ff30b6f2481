#include "core/store/thumbnails.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

#include "core/formats/clipboard_conversions.h"
#include "doubles/fake_file_system.h"
#include "support/byte_fixture.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::testing::bytes;

QImage filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Red is the column and green the row (both modulo 256).
QImage gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 7));
    }
    return image;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

TEST(ThumbnailSize, FollowsThePictureShape) {
    struct Case {
        QSize picture;
        QSize box;
        QSize thumbnail;
    };
    const Case cases[] = {
        {{1000, 500}, {200, 150}, {200, 100}},  // landscape: the box's width
        {{300, 600}, {200, 150}, {75, 150}},    // portrait: the box's height
        {{400, 400}, {200, 150}, {150, 150}},   // a large square is fitted into the box too
        {{100, 80}, {200, 150}, {100, 80}},     // fits
        {{201, 100}, {200, 150}, {201, 100}},   // within a pixel of the box
        {{1000, 1}, {200, 150}, {200, 1}},      // never below one pixel
        {{1, 1000}, {200, 150}, {1, 150}},
        {{180, 170}, {200, 100}, {106, 100}},  // landscape but too high
        {{0, 10}, {200, 150}, {}},
        {{500, 300}, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(thumbnailSize(c.picture, c.box), c.thumbnail)
            << c.picture.width() << "x" << c.picture.height();
    }
}

TEST(ResizePicture, ReductionAveragesBlocks) {
    const QImage reduced = ResizePicture(gradient(1000, 500), QSize(100, 50));
    ASSERT_EQ(reduced.size(), QSize(100, 50));
    // Target (0, 0) averages columns and rows 0..8; target column 1 columns 9..18.
    EXPECT_EQ(reduced.pixel(0, 0), qRgb(4, 4, 7));
    EXPECT_EQ(qRed(reduced.pixel(1, 0)), 14);  // 13.5, to even
    EXPECT_EQ(qGreen(reduced.pixel(0, 1)), 14);
}

TEST(ResizePicture, ReductionWhereTheOtherSideGrows) {
    const QImage reduced = ResizePicture(gradient(10, 2), QSize(5, 4));
    ASSERT_EQ(reduced.size(), QSize(5, 4));
    for (int y = 0; y < 4; ++y) EXPECT_EQ(qGreen(reduced.pixel(0, y)), 0) << y;
    EXPECT_EQ(qRed(reduced.pixel(0, 0)), 0);  // columns 0..0
}

TEST(ResizePicture, EnlargingKeepsAOneColourPicture) {
    const QRgb colour = qRgb(12, 200, 99);
    const QImage enlarged = ResizePicture(filled(7, 5, colour), QSize(31, 23));
    ASSERT_EQ(enlarged.size(), QSize(31, 23));
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 31; ++x) ASSERT_EQ(enlarged.pixel(x, y), colour) << x << "," << y;
    }
}

TEST(ResizePicture, OnePixelPicturesAreNotWhitened) {
    const QRgb colour = qRgb(40, 50, 60);
    for (const QSize source : {QSize(1, 1), QSize(1, 6), QSize(6, 1)}) {
        const QImage enlarged = enlargePicture(filled(source.width(), source.height(), colour), QSize(9, 9));
        ASSERT_EQ(enlarged.size(), QSize(9, 9));
        EXPECT_EQ(enlarged.pixel(8, 8), colour);
        EXPECT_EQ(enlarged.pixel(0, 0), colour);
    }
    EXPECT_EQ(reducePicture(filled(5, 1, colour), QSize(1, 1)).pixel(0, 0), colour);
}

TEST(ResizePicture, EnlargementInterpolates) {
    QImage twoColumns(2, 1, QImage::Format_RGB32);
    twoColumns.setPixel(0, 0, qRgb(0, 0, 0));
    twoColumns.setPixel(1, 0, qRgb(200, 100, 50));
    const QImage enlarged = enlargePicture(twoColumns, QSize(4, 1));
    EXPECT_EQ(enlarged.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(enlarged.pixel(1, 0), qRgb(50, 25, 12));  // u = 0.25; 12.5 to even
    EXPECT_EQ(enlarged.pixel(2, 0), qRgb(100, 50, 25));
}

TEST(ResizePicture, EmptySizesGiveNoPicture) {
    EXPECT_TRUE(ResizePicture(QImage(), QSize(10, 10)).isNull());
    EXPECT_TRUE(ResizePicture(filled(4, 4, 0), QSize(0, 10)).isNull());
    EXPECT_TRUE(ResizePicture(filled(4, 4, 0), QSize(-3, -3)).isNull());
    EXPECT_TRUE(ResizePicture(filled(4, 4, 0), QSize(100000, 100000)).isNull());  // over the limit
    EXPECT_EQ(ShrinkResizerPics(filled(40, 40, 0), QSize(10, 10), 1.5).size(), QSize(15, 15));
}

TEST(ResizePicture, ReducingReadsColoursAlikeWhateverTheAlpha) {
    QImage transparent = gradient(90, 60).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < transparent.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(transparent.scanLine(y));
        for (int x = 0; x < transparent.width(); ++x)
            line[x] = (line[x] & 0xFFFFFFu) | (quint32(x * 2) << 24);
    }
    const QImage opaque = transparent.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(reducePicture(transparent, QSize(13, 7)), reducePicture(opaque, QSize(13, 7)));
    EXPECT_EQ(makeThumbnail(transparent, QSize(30, 20)).jpeg, makeThumbnail(opaque, QSize(30, 20)).jpeg);
}

TEST(Thumbnail, IsAJpegOfTheThumbnailSize) {
    const Thumbnail thumbnail = makeThumbnail(gradient(900, 300), QSize(300, 200));
    ASSERT_FALSE(thumbnail.jpeg.isEmpty());
    EXPECT_TRUE(thumbnail.jpeg.startsWith("\xFF\xD8\xFF"));
    EXPECT_EQ(thumbnail.image.size(), QSize(300, 100));
    EXPECT_EQ(readPicture(thumbnail.jpeg).size(), QSize(300, 100));
    EXPECT_TRUE(thumbnail.message.isEmpty());

    const Thumbnail small = makeThumbnail(filled(20, 10, qRgb(1, 2, 3)), QSize(300, 200));
    EXPECT_EQ(readPicture(small.jpeg).size(), QSize(20, 10));
    EXPECT_TRUE(makeThumbnail(QImage(), QSize(300, 200)).jpeg.isEmpty());
}

// From a bitmap's own rows, the thumbnail is the one of the decoded picture: reduced or kept
// at its size, 24 or 32 bits, with or without transparency.
TEST(Thumbnail, FromABitmapsRowsItIsTheDecodedPicturesThumbnail) {
    QImage transparent = gradient(300, 170).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < transparent.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(transparent.scanLine(y));
        for (int x = 0; x < transparent.width(); ++x) line[x] = (line[x] & 0xFFFFFFu) | (quint32(x % 200) << 24);
    }
    const struct {
        const char* what;
        QImage picture;
        QSize box;
        int threads;
    } cases[] = {
        {"24 bits reduced", gradient(301, 170), QSize(100, 100), 1},
        {"32 bits reduced", transparent, QSize(40, 90), 1},
        {"kept at its size", gradient(30, 20), QSize(100, 100), 4},
        {"large, on three threads", gradient(1700, 1900), QSize(211, 97), 3},
    };
    for (const auto& c : cases) {
        const QByteArray dib = imageToDib(c.picture);
        const std::optional<PictureRows> rows = dibRows(dib);
        ASSERT_TRUE(rows) << c.what;
        const Thumbnail fromRows = makeThumbnail(*rows, c.box, c.threads);
        const Thumbnail decoded = makeThumbnail(dibToImage(dib), c.box);
        ASSERT_FALSE(fromRows.jpeg.isEmpty()) << c.what;
        EXPECT_EQ(fromRows.image, decoded.image) << c.what;
        EXPECT_EQ(fromRows.jpeg, decoded.jpeg) << c.what;
    }
}

TEST(Thumbnail, MakeThumbnailWritesTheFile) {
    ovanta::testing::FakeFileSystem fs;
    fs.addFolder(QStringLiteral("/c"));
    EXPECT_EQ(MakeThumbnail(fs, QStringLiteral("/c/Clip0.tmb"), gradient(50, 40), QSize(20, 20)),
              ovanta::platform::FileError::None);
    EXPECT_EQ(readPicture(*fs.contents(QStringLiteral("/c/Clip0.tmb"))).size(), QSize(20, 16));
}

TEST(ReadPicture, TakesOnlyPicturesWithinTheLimit) {
    EXPECT_EQ(readPicture(encoded(filled(3, 2, 0), "PNG")).size(), QSize(3, 2));
    EXPECT_EQ(readPicture(encoded(filled(3, 2, 0), "BMP")).size(), QSize(3, 2));
    EXPECT_EQ(readPicture(encoded(filled(3, 2, 0), "JPEG")).size(), QSize(3, 2));
    EXPECT_TRUE(
        readPicture(QByteArray("/* XPM */ static char* x[] = {\"1 1 1 1\", \"a c #000\", \"a\"};")).isNull());
    EXPECT_TRUE(
        readPicture(QByteArray("#define x_width 1\n#define x_height 1\nstatic char x_bits[] = {0x00};"))
            .isNull());
    EXPECT_TRUE(readPicture(QByteArray("\xFF\xD8\xFF\xE0 broken", 11)).isNull());

    // A bitmap header that claims 60000 x 60000 pixels of 32 bits.
    const QByteArray huge = bytes()
                                .ansi(QStringLiteral("BM"))
                                .long32(62)
                                .long32(0)
                                .long32(54)
                                .long32(40)
                                .long32(60000)
                                .long32(60000)
                                .raw(QByteArray("\x01\x00\x20\x00", 4))
                                .long32(0)
                                .long32(0)
                                .long32(0)
                                .long32(0)
                                .long32(0)
                                .long32(0)
                                .repeat('\0', 8);
    EXPECT_TRUE(readPicture(huge).isNull());
}

TEST(ScaleImageToScreen, CoversWholePixels) {
    EXPECT_EQ(ScaleImageToScreen(QSize(1500, 750), 1.0, 15, 15), QSize(1500, 750));
    EXPECT_EQ(ScaleImageToScreen(QSize(1010, 1500), 1.0, 15, 15), QSize(1015, 1500));
    EXPECT_EQ(ScaleImageToScreen(QSize(1500, 1000), 1.25, 15, 15), QSize(1875, 1255));
    EXPECT_EQ(ScaleImageToScreen(QSize(0, 0), 2.0, 15, 15), QSize(0, 0));
    EXPECT_EQ(ScaleImageToScreen(QSize(300, 300), 1.0, 0, 15), QSize(600, 300));
}

}  // namespace
