// Pictures added from files: the open dialog's filters, the picture test and the item made.
#include "graphics_editor/picture_import.h"

#include <gtest/gtest.h>

#include "core/store/picture_encoding.h"
#include "doubles/fake_file_system.h"
#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

// Twips per pixel, used for both directions here.
constexpr double kTpp = 15;

// Two colours fit a GIF's palette, so the file read back can be compared exactly. The odd pixel in
// the corner gives away a flipped or shifted picture, which a plain fill would hide.
QImage picture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(10, 120, 200));
    image.setPixel(0, 0, qRgb(250, 0, 0));
    return image;
}

TEST(ImportDialog, TitleFiltersAndFolder) {
    EXPECT_EQ(importDialogTitle(), QStringLiteral("Import graphic"));
    const QList<ImportFilter> filters = importFilters();
    ASSERT_EQ(filters.size(), 7);
    EXPECT_EQ(filters.front(), (ImportFilter{QStringLiteral("Graphic files"),
                                             QStringLiteral("*.gif;*.bmp;*.ico;*.jpg;*.cur")}));
    EXPECT_EQ(filters[1].name, QStringLiteral("All Files"));
    EXPECT_EQ(filters.back(), (ImportFilter{QStringLiteral("Cursors"), QStringLiteral("*.cur")}));
    EXPECT_EQ(importDialogFolder(QStringLiteral("/home/ann/Pictures/Untitled3.jpg")),
              QStringLiteral("/home/ann/Pictures"));
    // A bare file name has no folder part, so the answer is empty, not the name itself.
    EXPECT_EQ(importDialogFolder(QStringLiteral("Untitled.jpg")), QString());
    EXPECT_TRUE(badFileFormatMessage().endsWith(QStringLiteral("Bitmap, JPEG, GIF\r\nIcon, Cursor")));
}

// Name and content both have to fit. The .wmf holds good bitmap bytes but its ending is refused,
// and gif.bmp holds a good GIF but under the wrong ending. The missing file is refused the same
// way, with an empty result.
TEST(ImportedPicture, OnlyAPictureOfItsKind) {
    testing::FakeFileSystem files;
    const QImage shown = picture(QSize(30, 20));
    files.addFile(QStringLiteral("/p/good.bmp"), core::encodeBmp(shown));
    files.addFile(QStringLiteral("/p/good.gif"), core::encodeGif(shown));
    files.addFile(QStringLiteral("/p/text.bmp"), "just some words, not a bitmap");
    files.addFile(QStringLiteral("/p/drawing.wmf"), core::encodeBmp(shown));
    files.addFile(QStringLiteral("/p/gif.bmp"), core::encodeGif(shown));  // a GIF named as a bitmap
    struct Case {
        const char* path;
        bool read;
    };
    const Case cases[] = {
        {"/p/good.bmp", true},     {"/p/good.gif", true}, {"/p/text.bmp", false},
        {"/p/drawing.wmf", false}, {"/p/gif.bmp", false}, {"/p/missing.bmp", false},
    };
    for (const Case& c : cases) {
        const auto read = importedPicture(files, QString::fromLatin1(c.path));
        EXPECT_EQ(read.has_value(), c.read) << c.path;
        if (read) {
            // QImage equality also compares the pixel format of differing kinds, and a decoded GIF
            // may be palette based, so both sides are brought to RGB32 first.
            EXPECT_EQ(read->convertToFormat(QImage::Format_RGB32), shown) << c.path;
        }
    }
}

// The natural size is pixels x scale x twips per pixel; what is too big shrinks in proportion, and
// the result is centred. "wider": 400 x 100 pixels halve to 200 x 50, leaving (100 - 50) / 2 = 25
// above. "smaller at twice the scale": 50 x 20 counts as 100 x 40, leaving 50 at the left and 30
// above.
TEST(AddPictureItem, ShrunkIntoTheCanvasWithItsTrueSizeKept) {
    // A 200 x 100 pixel canvas.
    const QSizeF canvas(200 * kTpp, 100 * kTpp);
    struct Case {
        const char* name;
        QSize pixels;
        double scale;
        core::TwipsBox shown;
    };
    const Case cases[] = {
        {"wider", {400, 100}, 1, {0, 25 * kTpp, 200 * kTpp, 50 * kTpp}},
        {"taller", {100, 400}, 1, {87.5 * kTpp, 0, 25 * kTpp, 100 * kTpp}},
        {"smaller", {50, 20}, 1, {75 * kTpp, 40 * kTpp, 50 * kTpp, 20 * kTpp}},
        {"smaller at twice the scale", {50, 20}, 2, {50 * kTpp, 30 * kTpp, 100 * kTpp, 40 * kTpp}},
    };
    for (const Case& c : cases) {
        // A new list for each case, so the added item gets index 1 every time.
        CanvasItems items;
        items.reset();
        const int n = addPictureItem(items, picture(c.pixels), canvas, kTpp, kTpp, c.scale);
        ASSERT_EQ(n, 1) << c.name;
        const PicItem& item = items.PicItems[1];
        EXPECT_EQ((core::TwipsBox{item.Left, item.Top, item.Width, item.Height}), c.shown) << c.name;
        // The true size is the one before shrinking: "wider" is shown 3000 twips wide but keeps
        // 6000 here.
        EXPECT_EQ(item.TrueWidth, c.pixels.width() * c.scale * kTpp) << c.name;
        EXPECT_EQ(item.TrueHeight, c.pixels.height() * c.scale * kTpp) << c.name;
        EXPECT_EQ(item.Kind, qint16(ItemKind::Picture)) << c.name;
        EXPECT_EQ(item.Angle, kNeverRotated) << c.name;
        EXPECT_EQ(item.Transparent, 0) << c.name;
        EXPECT_EQ(items.ZOrderList.back(), 1) << c.name;
        // Only the item's box shrinks; the stored picture keeps its full pixels.
        EXPECT_EQ(items.Pictures[1].size(), c.pixels) << c.name;
    }
}

}  // namespace
}  // namespace ovanta::graphics_editor
