/*
 * Checks which bytes are accepted as a picture and how much a decode may cost. Tables of whole,
 * cut and forged files go through the reader, which gives a null image for what it refuses. The
 * forged ones claim huge sizes in their headers, and the size limit is also asked directly, to
 * show that the claim alone is enough to refuse them. A last test covers the reduced decode for
 * thumbnails.
 */
#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include "core/store/picture_encoding.h"
#include "core/store/thumbnails.h"

namespace {

using namespace ovanta;
using core::PictureSource;

// A checkerboard with (0, 0) black and (1, 0) white, so two neighbouring pixels show whether the
// content survived. Width and height differ, which exposes a swap of the two.
QImage sample() {
    QImage image(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return image;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

// A 32-bit BMP made by hand: Qt writes 24-bit ones.
QByteArray bmp32(const QImage& image) {
    const int w = image.width();
    const int h = image.height();
    // The file header takes 14 bytes and the picture header 40, so pixels begin at 54. Four bytes
    // a pixel need no padding at the end of a row: 24 x 16 gives 54 + 1536 = 1590 bytes.
    QByteArray bytes(54 + w * h * 4, '\0');
    char* p = bytes.data();
    p[0] = 'B';
    p[1] = 'M';
    qToLittleEndian<quint32>(quint32(bytes.size()), p + 2);
    qToLittleEndian<quint32>(54, p + 10);
    qToLittleEndian<quint32>(40, p + 14);
    qToLittleEndian<qint32>(w, p + 18);
    qToLittleEndian<qint32>(h, p + 22);
    qToLittleEndian<quint16>(1, p + 26);
    qToLittleEndian<quint16>(32, p + 28);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A positive height means the bottom row comes first, so row 0 of the file is row 15
            // of a picture 16 high.
            const QRgb c = image.pixel(x, h - 1 - y);
            char* q = p + 54 + (y * w + x) * 4;
            // Colours are stored blue, green, red. The fourth byte stays zero and must not make
            // the picture come out transparent.
            q[0] = char(qBlue(c));
            q[1] = char(qGreen(c));
            q[2] = char(qRed(c));
        }
    return bytes;
}

// The file with its header's size made 60000 x 60000.
QByteArray claimingHuge(QByteArray bytes) {
    // GIF and JPEG hold their sizes in 16 bits, so the value must not pass 65535.
    constexpr quint16 kSide = 60000;
    if (bytes.startsWith("BM")) {
        qToLittleEndian<qint32>(kSide, bytes.data() + 18);
        qToLittleEndian<qint32>(kSide, bytes.data() + 22);
    } else if (bytes.startsWith("GIF")) {
        // A GIF states its screen size at bytes 6 and 8, low byte first, ahead of any image.
        qToLittleEndian<quint16>(kSide, bytes.data() + 6);
        qToLittleEndian<quint16>(kSide, bytes.data() + 8);
        // and the image inside it
        const qsizetype descriptor = bytes.indexOf(',', 13);
        // The comma opens the image descriptor. Two bytes each for left and top follow it, which
        // puts the width at 5 and the height at 7.
        qToLittleEndian<quint16>(kSide, bytes.data() + descriptor + 5);
        qToLittleEndian<quint16>(kSide, bytes.data() + descriptor + 7);
    } else {
        const qsizetype frame = bytes.indexOf("\xFF\xC0");
        // After the two marker bytes come two of length and one of precision, so the height is at
        // 5 and the width at 7, both high byte first.
        qToBigEndian<quint16>(kSide, bytes.data() + frame + 5);
        qToBigEndian<quint16>(kSide, bytes.data() + frame + 7);
    }
    return bytes;
}

TEST(PictureDecode, EveryKindDecodesByItsContent) {
    QByteArray cursor = encoded(sample(), "ICO");
    // Byte 2 of the directory tells icon (1) from cursor (2); the rest of the sample can stay as
    // it is.
    cursor[2] = 2;
    // The source matters as well as the content: the same icon is read from a user's file and
    // refused from a clip file. Files cut inside their data must give a null image too, not a
    // picture that is partly filled in.
    const struct {
        const char* name;
        QByteArray bytes;
        PictureSource source;
        bool readable;
    } cases[] = {
        {"1-bit BMP", encoded(sample().convertToFormat(QImage::Format_Mono), "BMP"), PictureSource::ClipFile, true},
        {"8-bit BMP", encoded(sample().convertToFormat(QImage::Format_Indexed8), "BMP"), PictureSource::ClipFile, true},
        {"24-bit BMP", encoded(sample(), "BMP"), PictureSource::ClipFile, true},
        {"32-bit BMP", bmp32(sample()), PictureSource::ClipFile, true},
        {"JPEG", encoded(sample(), "JPG"), PictureSource::ClipFile, true},
        {"GIF", core::encodeGif(sample()), PictureSource::ClipFile, true},
        {"PNG", encoded(sample(), "PNG"), PictureSource::ClipFile, true},
        {"ICO", encoded(sample(), "ICO"), PictureSource::UserFile, true},
        {"CUR", cursor, PictureSource::UserFile, true},
        {"ICO in a clip file", encoded(sample(), "ICO"), PictureSource::ClipFile, false},
        {"truncated JPEG", encoded(sample(), "JPG").left(60), PictureSource::UserFile, false},
        {"JPEG cut in its data", encoded(sample(), "JPG").chopped(40), PictureSource::UserFile, false},
        {"GIF cut in its data", core::encodeGif(sample()).chopped(10), PictureSource::UserFile, false},
        {"truncated BMP", encoded(sample(), "BMP").left(70), PictureSource::UserFile, false},
        {"truncated GIF", core::encodeGif(sample()).left(30), PictureSource::UserFile, false},
        {"text", QByteArray("just some text, not a picture"), PictureSource::UserFile, false},
    };
    for (const auto& c : cases) {
        const QImage picture = core::readPicture(c.bytes, c.source);
        EXPECT_EQ(!picture.isNull(), c.readable) << c.name;
        if (c.readable) {
            EXPECT_EQ(picture.size(), QSize(24, 16)) << c.name;
            // The checker survives every format, JPEG's loss aside.
            EXPECT_LT(qGray(picture.pixel(0, 0)), 60) << c.name;
            EXPECT_GT(qGray(picture.pixel(1, 0)), 195) << c.name;
        }
    }
}

TEST(PictureDecode, AHeaderClaimingAHugePictureIsRefusedBeforeDecoding) {
    for (const char* format : {"BMP", "GIF", "JPG"}) {
        const QByteArray huge =
            claimingHuge(qstrcmp(format, "GIF") == 0 ? core::encodeGif(sample()) : encoded(sample(), format));
        EXPECT_TRUE(core::beyondDecodingLimit(core::claimedPictureSize(huge))) << format;
        EXPECT_TRUE(core::readPicture(huge, PictureSource::UserFile).isNull()) << format;
    }
}

// A GIF's decoder keeps three screens at once: a screen of 65531 x 2048, within the limit as one
// picture, is refused as three, and its decode never starts.
TEST(PictureDecode, AGifIsWeighedAsTheThreeScreensItsDecoderKeeps) {
    QByteArray wide = core::encodeGif(sample());
    // Only the screen size changes; the image inside stays 24 x 16. One such screen is 134,207,488
    // pixels, three are 402,622,464, and the limit lies between the two.
    qToLittleEndian<quint16>(65531, wide.data() + 6);
    qToLittleEndian<quint16>(2048, wide.data() + 8);
    const QSize claimed = core::claimedPictureSize(wide);
    // The two limit checks below mean something only if the header is read back as exactly this
    // size, so the test stops here otherwise.
    ASSERT_EQ(claimed, QSize(65531, 2048));
    EXPECT_FALSE(core::beyondDecodingLimit(claimed));
    EXPECT_TRUE(core::beyondDecodingLimit(claimed, 3));
    EXPECT_TRUE(core::readPicture(wide, PictureSource::UserFile).isNull());
}

TEST(PictureDecode, AReducedDecodeFitsItsBox) {
    QImage large(800, 600, QImage::Format_RGB32);
    large.fill(qRgb(20, 120, 220));
    const QImage thumbnail = core::readPictureReduced(encoded(large, "JPG"), QSize(100, 100));
    // The wider side sets the scale: 800 to 100 is an eighth, and 600 becomes 75. A picture that
    // already fits keeps its size, as 24 x 16 does below.
    EXPECT_EQ(thumbnail.size(), QSize(100, 75));
    EXPECT_EQ(core::readPictureReduced(encoded(sample(), "JPG"), QSize(100, 100)).size(), QSize(24, 16));
}

}  // namespace
