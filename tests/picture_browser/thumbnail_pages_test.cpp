/*
 * Builds pictures in memory, encodes them as file bytes and checks what the folder thumbnail code
 * makes of them: the size decoded, the cell image cut from it, and the outcome for bytes that do
 * not decode. The pictures carry known colours at known places, so a few pixels of a cell show
 * which part of the source it holds. Page arithmetic and the grid layout are checked from tables
 * of numbers.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "picture_browser/thumbnail_pages.h"

namespace ovanta::picture_browser {
namespace {

// The buffer writes straight into bytes. The result of save is not passed on, so a format Qt
// cannot write comes back as an empty array.
QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage quarters(QSize size) {
    // Red left half, blue right half, a green square in the middle.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < size.height(); ++y)
        for (int x = size.width() / 2; x < size.width(); ++x) image.setPixel(x, y, qRgb(0, 0, 255));
    const int cx = size.width() / 2, cy = size.height() / 2;
    // The square is 300 pixels a side, so small pictures need the bounds check below: at 40 x 40
    // the loops run from -130 to 169 and the picture ends up wholly green.
    for (int y = cy - 150; y < cy + 150; ++y)
        for (int x = cx - 150; x < cx + 150; ++x)
            if (x >= 0 && y >= 0 && x < size.width() && y < size.height())
                image.setPixel(x, y, qRgb(0, 255, 0));
    return image;
}

const QSize kFolderCell(216, 144);

// Pages, pictures and cells count from 1, and a count of 0 still gives one page. Picture 201 is
// cell 1 of page 2, and page 2 of 350 pictures ends at 350, not 400.
TEST(Pages, PagesOfTwoHundred) {
    const struct {
        int count, pages;
    } cases[] = {{0, 1}, {1, 1}, {200, 1}, {201, 2}, {350, 2}, {400, 2}, {401, 3}};
    for (const auto& c : cases) EXPECT_EQ(pageCountFor(c.count), c.pages) << c.count;
    EXPECT_EQ(firstOnPage(2), 201);
    EXPECT_EQ(lastOnPage(2, 350), 350);
    EXPECT_EQ(lastOnPage(1, 350), 200);
    EXPECT_EQ(pageOf(201), 2);
    EXPECT_EQ(cellOf(201), 1);
    EXPECT_EQ(cellOf(200), 200);
    EXPECT_EQ(pageLabelText(1, 2), QStringLiteral("Sheet 1 of 2"));
}

TEST(FolderThumbnail, ALargeJpegIsDecodedReducedToTheCellBox) {
    const QByteArray jpeg = encoded(quarters({4000, 3000}), "JPG");
    for (const double scale : {1.0, 1.5}) {
        const QSize cell(int(216 * scale), int(144 * scale));
        const CellPicture made = makeFolderCellPicture(QStringLiteral("big.JPG"), jpeg, scale, cell);
        ASSERT_FALSE(made.unreadable);
        // A 4:3 picture held inside 216 x 144 is at most 192 x 144, narrower than the cell, yet
        // the finished image must have the full cell size.
        EXPECT_LE(made.decodedSize.width(), 216 * scale);
        EXPECT_LE(made.decodedSize.height(), 144 * scale);
        EXPECT_EQ(made.image.size(), cell);
        // Left red, right blue: the whole picture, not a part of it.
        EXPECT_GT(qRed(made.image.pixel(3, cell.height() / 4)), 200);
        EXPECT_GT(qBlue(made.image.pixel(cell.width() - 4, cell.height() / 4)), 200);
    }
}

TEST(FolderThumbnail, AfileThatCannotBeReadShowsUnreadableOrAnEmptyCell) {
    const QByteArray garbage("\xFF\xD8\xFF\xE0 this is not really a picture at all", 40);
    // Two outcomes are kept apart: some names are flagged unreadable and still get an image, while
    // ico and cur names get a null image and no flag. The bytes are the same each time, so the
    // name decides.
    const struct {
        const char* name;
        bool unreadable;
        bool empty;
    } cases[] = {
        {"bad.jpg", true, false}, {"bad.bmp", true, false}, {"bad.gif", true, false},
        {"bad.wmf", true, false}, {"bad.ico", false, true}, {"bad.cur", false, true},
    };
    for (const auto& c : cases) {
        const CellPicture made = makeFolderCellPicture(QString::fromUtf8(c.name), garbage, 1.0, kFolderCell);
        EXPECT_EQ(made.unreadable, c.unreadable) << c.name;
        EXPECT_EQ(made.image.isNull(), c.empty) << c.name;
    }
    EXPECT_EQ(makeFolderCellPicture(QStringLiteral("bad.jpg"), garbage, 1.0, kFolderCell).image,
              coverCell(unreadablePicture(), kFolderCell));
}

TEST(FolderThumbnail, ALargeSquarePictureIsNotReducedAndShowsItsMiddle) {
    for (const char* name : {"square.bmp", "square.jpg"}) {
        // Index 7 is the first letter after the dot in both names.
        const QByteArray bytes = encoded(quarters({1000, 1000}), name[7] == 'b' ? "BMP" : "JPG");
        const CellPicture made = makeFolderCellPicture(QString::fromUtf8(name), bytes, 1.0, kFolderCell);
        // At full size the cell shows columns 392 to 607 and rows 428 to 571, inside the green 350
        // to 649. Shrinking to 216 x 216 first would put red and blue in the corners.
        EXPECT_EQ(made.decodedSize, QSize(1000, 1000)) << name;
        ASSERT_EQ(made.image.size(), kFolderCell);
        // The middle 216 x 144 of the picture lies inside its green square.
        for (const QPoint at : {QPoint(0, 0), QPoint(215, 143), QPoint(108, 72)})
            EXPECT_GT(qGreen(made.image.pixel(at)), 200) << name << " " << at.x() << "," << at.y();
    }
}

TEST(FolderThumbnail, OtherPicturesAreShrunkByAveragingAndCoverTheCell) {
    QImage stripes(800, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 800; ++x) stripes.setPixel(x, y, (x % 2) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const CellPicture made =
        makeFolderCellPicture(QStringLiteral("s.bmp"), encoded(stripes, "BMP"), 1.0, kFolderCell);
    ASSERT_EQ(made.image.size(), kFolderCell);
    // Averaged, so one pixel per stripe pair is mid grey, not black or white.
    const int grey = qRed(made.image.pixel(100, 70));
    // Picking single source pixels would give 0 or 255, both outside these limits.
    EXPECT_GT(grey, 90);
    EXPECT_LT(grey, 165);
}

// Covering takes the larger ratio: 216 / 40 is 5.4 against 3.6 for the height, so the picture
// grows to 216 x 216 and 72 rows fall outside the cell.
TEST(CoverCell, ASmallPictureIsEnlargedToCoverTheCell) {
    const QImage cover = coverCell(quarters({40, 40}), kFolderCell);
    EXPECT_EQ(cover.size(), kFolderCell);
    EXPECT_TRUE(coverCell(QImage(), kFolderCell).isNull());
}

TEST(ThumbLayout, FormulasOverWidthAndScale) {
    struct Case {
        BrowserKind kind;
        double width, height, scale;
        int columns, rows;
        double columnGap, rowGap;
        double strip = 0;        // the button strip's height as laid out; 0: not given
        double stripHeight = 0;  // what the sheet browser's rows leave for it
    };
    // Scroll bar 255 twips, file-name strip 300 twips.
    const Case cases[] = {
        {BrowserKind::Folder, 15000, 9000, 1.0, 3, 3, 1256, 630},
        {BrowserKind::Folder, 28800, 16200, 1.0, 6, 5, 1301, 900},
        {BrowserKind::Folder, 28800, 16200, 1.5, 4, 3, 1821, 1620},
        {BrowserKind::Folder, 3000, 2000, 1.0, 1, 1, -248, 360, 660, 0},
        {BrowserKind::Sheet, 28800, 16200, 1.0, 5, 4, 608, 360, 0, 600},
        // A strip taller than its design, for its captions' font: the rows leave room for it.
        {BrowserKind::Sheet, 28800, 18000, 1.0, 5, 5, 608, 360, 660, 660},
    };
    // The first case works out as 15000 less the 255 bar less three cells of 3240 (216 pixels of
    // 15 twips), leaving 5025 for four gaps: 1256.25, rounded to 1256. In the 3000 wide case one
    // column stays although it does not fit, so its gap is negative, while the row gap stays at
    // 360.
    for (const Case& c : cases) {
        ThumbLayoutInput in;
        in.kind = c.kind;
        in.clientWidth = c.width;
        in.clientHeight = c.height;
        in.scale = c.scale;
        in.screenScale = c.scale;
        in.scrollBarWidth = 255;
        in.fileNameFrameHeight = 300;
        in.stripHeight = c.strip;
        const ThumbLayout layout = layThumbs(in);
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.scale);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_EQ(layout.rows, c.rows);
        EXPECT_EQ(layout.columnGap, c.columnGap);
        EXPECT_EQ(layout.rowGap, c.rowGap);
        EXPECT_EQ(layout.stripHeight, c.stripHeight);
        EXPECT_EQ(layout.cellLeft(1), c.columnGap);
        EXPECT_EQ(layout.cellTop(1), c.rowGap);
        // Cells are numbered from 1 along each row, so last + 1 is the first cell of the second
        // row.
        const int last = layout.columns;
        EXPECT_EQ(layout.cellLeft(last),
                  c.columnGap + (c.columnGap + layout.cellWidth) * (layout.columns - 1));
        EXPECT_EQ(layout.cellTop(last + 1), c.rowGap + (c.rowGap + layout.cellHeight + layout.stripHeight));
    }
}

}  // namespace
}  // namespace ovanta::picture_browser
