/*
 * Checks the encoders for BMP, JPEG and GIF and the reading of a DIB held in memory. Encoded bytes
 * are read back by Qt and compared with the source: exactly where the format loses nothing, by
 * size or mean error where it does. The GIF tests also cover the reduction to a palette and the
 * choice of a transparent colour. The DIB tests build their input field by field, then damage
 * single header bytes to check that the result is a null image.
 */
#include "core/store/picture_encoding.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

#include "core/formats/colour_quantizer.h"
#include "core/formats/record_writer.h"

namespace {

using namespace ovanta::core;

QImage readBack(const QByteArray& bytes, const char* format) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // Naming the format ties the reader to it, so bytes of another kind give a null image instead
    // of being recognised by content.
    QImageReader reader(&buffer, format);
    return reader.read();
}

// A photo-like picture with far more than 256 colours.
QImage gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x + y) % 256));
    }
    return image;
}

// The largest difference in any one channel: (10, 200, 30) against (12, 190, 30) gives 10.
int channelDistance(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

TEST(PictureEncoding, EachFormatOpensInQtWithItsSize) {
    // With 123 pixels a 24-bit row has 369 bytes and must be padded to 372. Neither side is a
    // multiple of 8, so JPEG blocks at the edges are only partly filled.
    const QImage picture = gradient(123, 45);
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* format;
    };
    const Case cases[] = {
        {"bmp", encodeBmp(picture), "BMP"},
        {"jpeg 100", encodeJpeg(picture, 100), "JPEG"},
        {"jpeg 40", encodeJpeg(picture, 40), "JPEG"},
        {"gif", encodeGif(picture), "GIF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.isEmpty());
        const QImage back = readBack(c.bytes, c.format);
        ASSERT_FALSE(back.isNull());
        EXPECT_EQ(back.size(), QSize(123, 45));
    }
    EXPECT_TRUE(encodeBmp(picture).startsWith("BM"));
    EXPECT_EQ(readBack(encodeBmp(picture), "BMP").convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_LT(encodeJpeg(picture, 40).size(), encodeJpeg(picture, 100).size());
}

TEST(PictureEncoding, GifOfFewColoursIsExact) {
    // Three colours fit in a GIF palette, so the reduction has nothing to merge and every pixel
    // must come back unchanged.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(5, 5, 10, 10, Qt::red);
    painter.fillRect(20, 10, 15, 15, QColor(1, 2, 3));
    painter.end();
    const QByteArray gif = encodeGif(picture);
    // A GIF without transparency is marked 87a. The transparent one further down is 89a, the
    // version that brought in the block naming a transparent colour.
    EXPECT_TRUE(gif.startsWith("GIF87a"));
    EXPECT_EQ(readBack(gif, "GIF").convertToFormat(QImage::Format_RGB32), picture);
}

TEST(PictureEncoding, GifOfManyColoursStaysClose) {
    const QImage picture = gradient(256, 256);
    const QImage back = readBack(encodeGif(picture), "GIF").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(back.size(), picture.size());
    qint64 total = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) total += channelDistance(back.pixel(x, y), picture.pixel(x, y));
    }
    // The division drops the remainder, so the test passes while the total stays below 12 * 65536
    // = 786,432.
    EXPECT_LT(total / (256 * 256), 12);  // mean error of the worst channel, out of 255
}

TEST(PictureEncoding, TransparentGifUsesTheGivenColour) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.setPixel(3, 3, qRgb(255, 255, 0));
    // The colour is passed in by the caller here, not taken from a pixel. The yellow dot shows
    // that other colours keep both their value and their opacity.
    const QByteArray gif = encodeGif(picture, qRgb(0, 0, 255));
    EXPECT_TRUE(gif.startsWith("GIF89a"));
    const QImage back = readBack(gif, "GIF");
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
    EXPECT_EQ(back.pixel(3, 3), qRgb(255, 255, 0));
}

TEST(PictureEncoding, OnlyTheTransparentColourItselfTurnsTransparent) {
    // A photograph's many colours: the reduction merges neighbours, the transparent one stays apart.
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) picture.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    // Red and green together differ for each pixel, so this colour, (80, 120, 100), occurs exactly
    // once. Its neighbours are only 4 away in a channel, close enough to be merged with it if the
    // reduction did not hold it apart.
    const QRgb key = picture.pixel(20, 30);
    const QImage back = readBack(encodeGif(picture, key), "GIF").convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(qAlpha(back.pixel(x, y)) == 0, picture.pixel(x, y) == key) << x << "," << y;
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 255);
}

TEST(PictureEncoding, TransparencyIsFlattenedOntoWhite) {
    QImage picture(4, 4, QImage::Format_ARGB32);
    // The colour stored under full transparency is black, so an encoder that merely dropped the
    // alpha would give black here instead of white.
    picture.fill(Qt::transparent);
    for (const QByteArray& bytes : {encodeBmp(picture), encodeGif(picture)}) {
        const QImage back = readBack(bytes, bytes.startsWith("BM") ? "BMP" : "GIF");
        EXPECT_EQ(back.pixel(1, 1), qRgb(255, 255, 255));
    }
}

TEST(PictureEncoding, NullPicturesGiveNothing) {
    EXPECT_TRUE(encodeBmp(QImage()).isEmpty());
    EXPECT_TRUE(encodeJpeg(QImage(), 70).isEmpty());
    EXPECT_TRUE(encodeGif(QImage()).isEmpty());
    EXPECT_TRUE(quantizeColours(QImage()).isNull());
}

// A 24-bit bottom-up DIB of width x height, each pixel (x, y) with red x and green y.
QByteArray dib24(int width, int height) {
    RecordWriter writer;
    // Rows are padded to a multiple of four bytes: a width of 5 needs 15 and takes 16, a width of
    // 2 needs 6 and takes 8.
    const int stride = (width * 3 + 3) / 4 * 4;
    // The data begins with the 40-byte picture header itself; there is no file header in front of
    // it as in a BMP file.
    writer.writeLong(qint32{40});
    writer.writeLong(qint32(width));
    writer.writeLong(qint32(height));
    writer.writeInteger(qint16{1});
    writer.writeInteger(qint16{24});
    writer.writeLong(qint32{0});
    writer.writeLong(qint32(stride * height));
    writer.writeLong(qint32{0});
    writer.writeLong(qint32{0});
    writer.writeLong(qint32{0});
    writer.writeLong(qint32{0});
    // The last row goes first, as a positive height demands.
    for (int row = height - 1; row >= 0; --row) {
        QByteArray line(stride, '\0');
        for (int x = 0; x < width; ++x) {
            line[x * 3] = 0;              // blue
            line[x * 3 + 1] = char(row);  // green
            line[x * 3 + 2] = char(x);    // red
        }
        writer.writeBytes(line);
    }
    return writer.data();
}

TEST(PictureEncoding, ImageFromDib) {
    const QImage image = imageFromDib(dib24(5, 3));
    ASSERT_EQ(image.size(), QSize(5, 3));
    // With y stored as green, these two pixels prove the row order: if the rows were not turned
    // over, green at the top would be 2 and not 0.
    EXPECT_EQ(image.pixel(4, 0), qRgb(4, 0, 0));
    EXPECT_EQ(image.pixel(1, 2), qRgb(1, 2, 0));
}

TEST(PictureEncoding, DamagedDibsGiveNullImages) {
    QByteArray hugeTable = dib24(2, 2);
    hugeTable[14] = 8;  // 8 bits per pixel: a colour table that is not there
    QByteArray badHeader = dib24(2, 2);
    // The first field is the header's own size, so the header now claims 12 bytes where 40 were
    // written.
    badHeader[0] = 12;
    QByteArray huge = dib24(2, 2);
    // Bytes 4 to 7 are the width, low byte first, and become 0x3FFFFFFF = 1,073,741,823. Three
    // bytes for each of those pixels no longer fit in a signed 32-bit number, so the row length
    // must not be worked out in one.
    huge[4] = '\xFF';
    huge[5] = '\xFF';
    huge[6] = '\xFF';
    huge[7] = 0x3F;
    // The two cut inputs fail at different places: 20 bytes end inside the header, while 50 bytes
    // of the 76 for 3 x 3 keep the header and 10 of the 36 pixel bytes.
    const QByteArray cases[] = {QByteArray(), dib24(2, 2).left(20), hugeTable, badHeader,
                                huge,         dib24(3, 3).left(50)};
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(imageFromDib(cases[i]).isNull());
    }
}

}  // namespace
