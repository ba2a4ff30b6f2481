// The program's own clip art: 23 drawings, each a GIF whose top-left colour is transparent.
#include "graphics_editor/clip_art_drawings.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSet>

#include "graphics_editor/clip_art.h"
#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

TEST(ClipArtDrawings, EachFileIsATransparentGifOfItsDrawing) {
    // Holds the bytes of every file. Equal files fall together in a set, so its size at the end
    // shows whether two drawings are the same.
    QSet<QByteArray> files;
    for (int n = 0; n < kClipArtCount; ++n) {
        const QImage drawing = clipArtDrawing(n);
        ASSERT_EQ(drawing.size(), QSize(kClipArtSide, kClipArtSide)) << n;
        // The file makes the top-left colour transparent, so a drawing that covered this corner
        // would lose its own colour there instead of the background.
        EXPECT_EQ(drawing.pixel(0, 0), kClipArtBackground) << n;
        const QByteArray file = clipArtFile(n);
        ASSERT_TRUE(file.startsWith("GIF89a")) << n;
        files.insert(file);
        QBuffer buffer;
        buffer.setData(file);
        QImageReader reader(&buffer, "gif");
        const QImage read = reader.read();
        ASSERT_FALSE(read.isNull()) << n;
        EXPECT_EQ(qAlpha(read.pixel(0, 0)), 0) << n;
        // The drawing itself shows: a fair share of the picture is opaque.
        int opaque = 0;
        for (int y = 0; y < read.height(); ++y)
            for (int x = 0; x < read.width(); ++x) opaque += qAlpha(read.pixel(x, y)) == 255;
        // A GIF pixel is either fully opaque or fully transparent, so counting alpha 255 finds all
        // that shows. More than a tenth must, which an almost empty drawing would fail.
        EXPECT_GT(opaque, kClipArtSide * kClipArtSide / 10) << n;
    }
    EXPECT_EQ(files.size(), kClipArtCount);  // no two alike
    // Numbers just outside either end, the count itself and -1, give a null image or no bytes.
    EXPECT_TRUE(clipArtDrawing(kClipArtCount).isNull());
    EXPECT_TRUE(clipArtFile(-1).isEmpty());
}

TEST(ClipArtDrawings, TheFilesLieBesideTheBuiltProgram) {
    for (int n = 0; n < kClipArtCount; ++n) {
        QFile file(clipArtPath(QStringLiteral(OVANTA_PROGRAM_FOLDER), n));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        // The files on disk must match the drawings byte for byte, so a drawing changed without
        // writing its file again fails here.
        EXPECT_EQ(file.readAll(), clipArtFile(n)) << n;
    }
}

}  // namespace
}  // namespace ovanta::graphics_editor
