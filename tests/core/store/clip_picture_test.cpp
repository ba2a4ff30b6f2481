/*
 * Checks that a clip's picture is found by reading its data file, whether that file is a list of
 * format blocks or a bare JPEG. The helpers build a known picture and its JPEG bytes, the test
 * stores them as fake files, and the pixels read back are compared with the known picture.
 */
#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include "core/formats/clip_data_file.h"
#include "core/formats/clipboard_conversions.h"
#include "core/store/clip_saver.h"
#include "doubles/fake_file_system.h"

namespace {

using namespace ovanta;

// Both ramps stay within a byte: the last pixel has red 29 * 8 = 232 and green 19 * 12 = 228.
QImage sample() {
    QImage image(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) image.setPixel(x, y, qRgb(x * 8, y * 12, 200));
    return image;
}

QByteArray jpeg(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 100);
    return data;
}

TEST(ClipPicture, ComesFromTheClipsFilesWhateverElseTheClipHolds) {
    ovanta::testing::FakeFileSystem files;
    const QByteArray script = core::unicodeTextContent(u"[[SCRIPT]]\nPaste \"x\"\n");
    files.addFile(QStringLiteral("/c/bitmap"), core::formatListClipData({{8, {}, core::imageToDib(sample())}}));
    files.addFile(QStringLiteral("/c/mixed"),
                  core::formatListClipData({{13, {}, script}, {8, {}, core::imageToDib(sample())}}));
    files.addFile(QStringLiteral("/c/jpeg"), jpeg(sample()));
    files.addFile(QStringLiteral("/c/text"), core::textClipData(script));
    for (const char* path : {"/c/bitmap", "/c/mixed"}) {
        const QImage picture = core::pictureOfClip(files, QString::fromLatin1(path));
        ASSERT_EQ(picture.size(), QSize(30, 20)) << path;
        EXPECT_EQ(picture.pixel(7, 5), sample().pixel(7, 5)) << path;
    }
    const QImage fromJpeg = core::pictureOfClip(files, QStringLiteral("/c/jpeg"));
    ASSERT_EQ(fromJpeg.size(), QSize(30, 20));
    // JPEG is lossy, so red at (7, 5), which is 56 in the sample, may come back up to 8 off; the
    // bitmap clips above must match exactly.
    EXPECT_LE(std::abs(qRed(fromJpeg.pixel(7, 5)) - qRed(sample().pixel(7, 5))), 8);
    EXPECT_TRUE(core::pictureOfClip(files, QStringLiteral("/c/text")).isNull());
    EXPECT_TRUE(core::pictureOfClip(files, QStringLiteral("/c/missing")).isNull());
}

}  // namespace
