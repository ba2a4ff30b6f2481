// The canvas saved as a picture file: each type's dialog and bytes.
#include "graphics_editor/canvas_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

// A canvas with detail, so that the JPEG qualities differ in size.
QImage canvas() {
    // The pattern is computed from x and y, so each call gives the same picture and sizes from
    // separate calls can be compared.
    QImage image(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, (x * y) & 255));
    // Forty pixels of row 10 get one known colour, the one the transparent GIF test passes as
    // clicked. They are set after the pattern, which would otherwise overwrite them.
    for (int x = 0; x < 40; ++x) image.setPixel(x, 10, qRgb(1, 2, 3));
    return image;
}

TEST(CanvasFile, EachTypeByItsFirstBytes) {
    struct Case {
        CanvasFileType type;
        // The opening bytes tell the formats apart. Both GIF types share a title and an extension,
        // so only the version differs: transparency in a GIF needs the 89a form.
        QByteArray start;
        const char* title;
        const char* extension;
    };
    const Case cases[] = {
        {CanvasFileType::Bitmap, "BM", "Save as Bitmap", "bmp"},
        {CanvasFileType::Gif, "GIF87a", "Save as GIF", "gif"},
        {CanvasFileType::TransparentGif, "GIF89a", "Save as GIF", "gif"},
        {CanvasFileType::JpegHighQuality, "\xFF\xD8", "Save as JPEG", "jpg"},
        {CanvasFileType::Jpeg, "\xFF\xD8", "Save as JPEG", "jpg"},
        {CanvasFileType::JpegHighCompression, "\xFF\xD8", "Save as JPEG", "jpg"},
    };
    for (const Case& c : cases) {
        // The clicked colour is passed for every type so that one loop serves all, but the
        // transparent GIF is the one that needs it: without a colour it yields no bytes, as the
        // last test shows.
        const QByteArray bytes = canvasFileBytes(canvas(), c.type, qRgb(1, 2, 3));
        EXPECT_TRUE(bytes.startsWith(c.start)) << int(c.type);
        EXPECT_EQ(canvasFileDialog(c.type).title, QLatin1String(c.title)) << int(c.type);
        EXPECT_EQ(canvasFileDialog(c.type).defaultExtension, QLatin1String(c.extension)) << int(c.type);
    }
}

TEST(CanvasFile, JpegQualitiesGiveGrowingSizes) {
    EXPECT_EQ(jpegQualityOf(CanvasFileType::JpegHighQuality), 100);
    EXPECT_EQ(jpegQualityOf(CanvasFileType::Jpeg), 70);
    EXPECT_EQ(jpegQualityOf(CanvasFileType::JpegHighCompression), 40);
    // The picture is the same in all three calls, so quality alone accounts for the difference in
    // size. The comparisons are strict, which a plain one-colour canvas might not satisfy.
    const qsizetype q40 = canvasFileBytes(canvas(), CanvasFileType::JpegHighCompression).size();
    const qsizetype q70 = canvasFileBytes(canvas(), CanvasFileType::Jpeg).size();
    const qsizetype q100 = canvasFileBytes(canvas(), CanvasFileType::JpegHighQuality).size();
    EXPECT_LT(q40, q70);
    EXPECT_LT(q70, q100);
}

TEST(CanvasFile, TheClickedColourIsTransparentInTheGif) {
    QBuffer buffer;
    buffer.setData(canvasFileBytes(canvas(), CanvasFileType::TransparentGif, qRgb(1, 2, 3)));
    const QImage read = QImageReader(&buffer, "gif").read();
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(qAlpha(read.pixel(5, 10)), 0);
    // Black here and the clicked (1, 2, 3) are nearly the same colour. A palette that merged them
    // would make this pixel transparent too.
    EXPECT_EQ(qAlpha(read.pixel(0, 0)), 255);  // the top-left pixel has its own colour
}

TEST(CanvasFile, NothingToWriteWhenTheConversionCannotBeMade) {
    // An empty byte array is the sign of failure, so a null image must give no bytes at all rather
    // than a header without a picture.
    for (CanvasFileType type : {CanvasFileType::Bitmap, CanvasFileType::Gif, CanvasFileType::Jpeg})
        EXPECT_TRUE(canvasFileBytes(QImage(), type).isEmpty()) << int(type);
    EXPECT_TRUE(canvasFileBytes(canvas(), CanvasFileType::TransparentGif).isEmpty());  // no colour clicked
}

}  // namespace
}  // namespace ovanta::graphics_editor
